// Every setting the application reads from the environment is in the README's
// table with its default, and the table names no setting nobody reads: a
// deployment learns its settings from that table.
#include "support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names the code reads: AppSettings::value("X") (the "GLEBORA_" prefix
// added), the environment read directly, and the catalogue texts that a
// setting replaces (gen_l10n.py's SETTING_KEYS).
QSet<QString> settingsRead(const QDir& source)
{
    QSet<QString> names;
    const QRegularExpression viaValue(uR"re(\bvalue\(\s*"([A-Z0-9_]+)")re"_s);
    const QRegularExpression direct(
        uR"re(\b(?:qgetenv|qEnvironmentVariable(?:IsSet|IsEmpty|IntValue)?|getenv)\(\s*"(GLEBORA_[A-Z0-9_]+)")re"_s);
    for (const char* folder : {"app", "engine", "runner"}) {
        QDirIterator it(source.filePath(QString::fromLatin1(folder)), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString text = readAll(path);
            if (path.endsWith(u"common/app_settings.cpp"_s))
                for (auto m = viaValue.globalMatch(text); m.hasNext();)
                    names.insert(u"GLEBORA_"_s + m.next().captured(1));
            for (auto m = direct.globalMatch(text); m.hasNext();)
                names.insert(m.next().captured(1));
        }
    }
    const QString generator = readAll(source.filePath(u"app/l10n/gen_l10n.py"_s));
    const QRegularExpression keys(uR"(SETTING_KEYS\s*=\s*\{([^}]*)\})"_s);
    const QRegularExpressionMatch block = keys.match(generator);
    if (block.hasMatch())
        for (auto m = QRegularExpression(uR"re(:\s*"([A-Z0-9_]+)")re"_s).globalMatch(block.captured(1)); m.hasNext();)
            names.insert(u"GLEBORA_"_s + m.next().captured(1));
    return names;
}

struct Row {
    QString name;
    QString fallback;
};

// The rows of the README's settings table: | `NAME` | default | what it is |.
QList<Row> readmeRows(const QString& readme)
{
    QList<Row> rows;
    const qsizetype start = readme.indexOf(u"## Settings"_s);
    if (start < 0)
        return rows;
    const qsizetype end = readme.indexOf(u"\n## "_s, start + 1);
    const QString section = readme.mid(start, end < 0 ? -1 : end - start);
    const QRegularExpression row(uR"(^\|\s*`(GLEBORA_[A-Z0-9_]+)`\s*\|([^|]*)\|)"_s,
                                 QRegularExpression::MultilineOption);
    for (auto m = row.globalMatch(section); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        rows.append({match.captured(1), match.captured(2).trimmed()});
    }
    return rows;
}

} // namespace

TEST(SettingsReadme, EverySettingTheCodeReadsIsInTheTableWithItsDefault)
{
    const QDir source(TestPaths::sourceDir());
    const QSet<QString> read = settingsRead(source);
    // The scan itself works: settings read each way are found.
    for (const char* known : {"GLEBORA_AI_SERVICE_KEY", "GLEBORA_MAP_TILE_URL", "GLEBORA_TEXT_SCALE",
                              "GLEBORA_DEVELOPER_NAME", "GLEBORA_APP_LIBRARY"})
        EXPECT_TRUE(read.contains(QString::fromLatin1(known))) << known;

    const QList<Row> rows = readmeRows(readAll(source.filePath(u"README.md"_s)));
    QSet<QString> documented;
    for (const Row& r : rows) {
        documented.insert(r.name);
        EXPECT_FALSE(r.fallback.isEmpty()) << r.name.toStdString() << " has no default in the README";
    }
    for (const QString& name : read)
        EXPECT_TRUE(documented.contains(name)) << name.toStdString() << " is read but not in the README's table";
    for (const QString& name : documented)
        EXPECT_TRUE(read.contains(name)) << name.toStdString() << " is in the README's table but nothing reads it";
}
