// The folders of app/ are layers (docs/architecture.md, "Layers"): a file
// includes its own folder and the layers below it, never one above, and
// widget-free code never includes a widget. An upward include ties a lower
// layer to what is built on it, so it could no longer be tested or reused
// without it.
#include "support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Bottom to top; the folders of one layer include nothing of each other,
// except the base (common and the text catalogue), which is one piece.
const QList<QStringList>& layers()
{
    static const QList<QStringList> order{
        {u"common"_s, u"l10n"_s},
        {u"common/ui"_s},
        {u"kit"_s},
        {u"extras"_s},
        {u"db"_s},
        {u"db/ui"_s},
        {u"report"_s},
        {u"report/ui"_s},
        {u"catalogs"_s},
        {u"catalogs/ui"_s},
        {u"farm"_s},
        {u"farm/ui"_s},
        {u"liming"_s, u"fertilization"_s, u"calibration"_s, u"reference"_s},
        {u"liming/ui"_s, u"fertilization/ui"_s, u"calibration/ui"_s, u"reference/ui"_s},
        {u"shell"_s},
        {u"shell/ui"_s},
        {u"(entry)"_s},
    };
    return order;
}

// The layer folder of a path below app/: its first folder, with "/ui" when
// it sits in a ui folder at any depth ("shell/auth/ui/x.h" is shell/ui).
QString folderOf(const QString& path)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() == 1)
        return u"(entry)"_s;
    return parts.first() + (parts.mid(1, parts.size() - 2).contains(u"ui"_s) ? u"/ui"_s : QString());
}

bool isWidgets(const QString& folder)
{
    return folder == u"kit"_s || folder == u"extras"_s || folder.endsWith(u"/ui"_s) || folder == u"(entry)"_s;
}

int layerOf(const QString& folder)
{
    for (qsizetype i = 0; i < layers().size(); ++i)
        if (layers()[i].contains(folder))
            return int(i);
    return -1;
}

// Why `file` may not include `header` (both below app/); empty when it may.
QString refusal(const QString& file, const QString& header)
{
    const QString from = folderOf(file);
    const QString to = folderOf(header);
    if (from == to)
        return {};
    const int fromLayer = layerOf(from);
    const int toLayer = layerOf(to);
    if (fromLayer < 0 || toLayer < 0)
        return u"a folder with no layer: add it to the layers"_s;
    if (!isWidgets(from) && isWidgets(to))
        return u"widget-free code includes a widget"_s;
    if (toLayer > fromLayer)
        return u"%1 is above %2"_s.arg(to, from);
    if (toLayer == fromLayer && toLayer != 0)
        return u"%1 and %2 are side by side"_s.arg(to, from);
    return {};
}

} // namespace

TEST(IncludeLayersTest, TheRuleRefusesEveryUpwardOrSidewaysInclude)
{
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"kit/form_flow.cpp", "common/db_error.h", true},
        {"kit/form_flow.cpp", "db/sqlite_database.h", false},
        {"kit/modal_input_number.cpp", "db/ui/select_picker.h", false},
        {"common/write_transaction.cpp", "db/sql_service.h", false},
        {"common/ui/crop_view.cpp", "kit/style.h", false},
        {"common/date_time_format.cpp", "l10n/localizations.h", true},
        {"l10n/localizations.cpp", "common/app_error.h", true},
        {"report/professional_block.h", "farm/profissional_api.h", false},
        {"farm/profissional_api.h", "report/report_professional.h", true},
        {"catalogs/cultura_api.cpp", "farm/campo_api.h", false},
        {"farm/nutriente.h", "catalogs/extrator_api.h", true},
        {"farm/analise_repository.cpp", "farm/ui/analise_page.h", false},
        {"liming/ui/nova_calagem_controller.cpp", "farm/ui/analise_page.h", true},
        {"liming/calagem_api.cpp", "fertilization/adubacao_api.h", false},
        {"farm/ui/campo_detalhe_controller.cpp", "shell/app_locale.h", false},
        {"shell/auth/ui/register_controller.cpp", "shell/ui/splash_page.h", true},
        {"shell/my_in_app_review.cpp", "farm/analise_repository.h", true},
        {"app_entry.cpp", "shell/ui/startup.h", true},
        {"extras/zone_chart_view.h", "kit/app_extras.h", true},
        {"kit/app_extras.cpp", "extras/report_pdf_view.h", false},
        {"newfolder/x.cpp", "common/app_error.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(QString::fromUtf8(c.file), QString::fromUtf8(c.header)).isEmpty(), c.allowed)
            << c.file << " includes " << c.header;
}

TEST(IncludeLayersTest, NoFileOfTheApplicationIncludesUpward)
{
    const QDir app(TestPaths::sourceDir() + u"/app"_s);
    ASSERT_TRUE(app.exists());
    QStringList folders;
    for (const QString& name : app.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << name;
    const QRegularExpression include(uR"re(^\s*#\s*include\s*"([^"]+)")re"_s);
    QStringList found;
    int files = 0;
    QDirIterator it(app.path(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = app.relativeFilePath(path);
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        int number = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            ++number;
            const QRegularExpressionMatch match = include.match(QString::fromUtf8(line));
            if (!match.hasMatch())
                continue;
            const QString header = match.captured(1);
            // Headers of a folder of app/, generated ones (the catalogue's) included;
            // a bare name is the file's own folder.
            if (!folders.contains(header.section(u'/', 0, 0)) || !header.contains(u'/'))
                continue;
            const QString why = refusal(relative, header);
            if (!why.isEmpty())
                found << u"%1:%2 includes %3 (%4)"_s.arg(relative).arg(number).arg(header, why);
        }
    }
    EXPECT_GT(files, 500) << "the application's sources were not found";
    EXPECT_TRUE(found.isEmpty()) << "includes against the layers:\n" << found.join(u'\n').toStdString();
}
