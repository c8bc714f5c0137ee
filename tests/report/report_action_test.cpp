// A report action as a person meets it: the busy layer while the report is
// written, the file opened, and a word with the file's place when nothing
// opens it.
#include "common/app_error.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "kit/confirm_dialog.h"
#include "kit/scaffold_app.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "report/ui/report_action.h"

#include "kit/kit_fixture.h"
#include "support/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a scaffold page pushed onto the root navigator and a tiny PDF stub at a non-ASCII
// name in the platform folder. The stub only needs to exist.
class ReportActionTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        page = new ScaffoldApp;
        pushed = Nav::push(root, page);
        pumpEvents(50);
        report = QDir(platform.folder()).filePath(u"relatório.pdf"_s);
        QFile file(report);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
    }

    // The open-file channel answers `open` with `openAnswer` and `openFolder`
    // with `folderAnswer`; an empty answer is an error of the channel.
    void answer(const QVariant& openAnswer, const QVariant& folderAnswer = QVariantMap{{u"type"_s, u"done"_s}})
    {
        // The answer is chosen by method name. An invalid QVariant is returned as a channel error
        // instead of a result.
        platform.setHandler(PlatformChannels::kOpenFile,
                            [openAnswer, folderAnswer](const engine::MethodCall& call, engine::MethodResult result) {
                                const QVariant& a = call.method == u"openFolder"_s ? folderAnswer : openAnswer;
                                if (!a.isValid())
                                    return result.error(u"boom"_s, u"it broke"_s, QVariant());
                                result.success(a);
                            });
    }

    // Runs the action with a generation that writes `report`, or throws.
    QCoro::Task<bool> run(bool fails = false)
    {
        // The generator copies the values it needs and a pointer to the flag, instead of capturing
        // this. It records isLoading() at the moment it runs, which shows the busy layer is
        // already up while writing.
        const QString path = report;
        ScaffoldApp* scaffold = page;
        bool* busy = &busyWhileWriting;
        const ReportAction::Generator generate = [path, scaffold, busy, fails]() -> QCoro::Task<QString> {
            *busy = scaffold->isLoading();
            if (fails)
                throw AppError(u"disk full"_s);
            co_return path;
        };
        return ReportAction::run(page, generate, u"Não foi possível gerar o relatório."_s, u"teste"_s);
    }

    QString snack() const
    {
        // Returns an empty string when no snack is showing, so isEmpty() means no message was
        // shown.
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }

    FakePlatform platform;
    ScaffoldApp* page = nullptr;
    QString report;
    bool busyWhileWriting = false;
    // Starts as an already finished task, so the member holds a valid task before SetUp assigns
    // the real push.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(ReportActionTest, WritesUnderTheBusyLayerAndOpensTheFile)
{
    answer(QVariantMap{{u"type"_s, u"done"_s}});
    EXPECT_TRUE(await(run()));
    EXPECT_TRUE(busyWhileWriting);
    EXPECT_FALSE(page->isLoading());
    const auto calls = platform.calls(PlatformChannels::kOpenFile);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].argument(u"path"_s).toString(), report);
    EXPECT_TRUE(snack().isEmpty());
}

// The generator throws, so run resolves false. The busy layer is cleared, the given failure
// message is shown and nothing is opened.
TEST_F(ReportActionTest, AFailedReportSaysSoAndClearsTheBusyLayer)
{
    answer(QVariantMap{{u"type"_s, u"done"_s}});
    EXPECT_FALSE(await(run(true)));
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(snack(), u"Não foi possível gerar o relatório."_s);
    EXPECT_TRUE(platform.calls(PlatformChannels::kOpenFile).isEmpty());
}

// When no app opens the file, a dialog shows the path and offers the folder. A message appears
// only when the folder cannot be opened either, and it names the folder.
TEST_F(ReportActionTest, WhenNothingOpensTheReportItsPlaceIsToldAndItsFolderOffered)
{
    const QString folder = QDir::toNativeSeparators(QDir(platform.folder()).absolutePath());
    struct Case {
        const char* label;
        bool chooseFolder;
        QVariant folderAnswer;
        QString message;
    } const cases[] = {
        {"closed", false, QVariantMap{{u"type"_s, u"done"_s}}, QString()},
        {"folder shown", true, QVariantMap{{u"type"_s, u"done"_s}}, QString()},
        {"folder not shown either", true, QVariantMap{{u"type"_s, u"noAppToOpen"_s}},
         t().relatorioErroAbrirPasta(folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Hides the previous case's snack so each case checks only its own message.
        SnackBarApp::hideCurrent(window);
        // Counts earlier calls so that mid(before) sees only this case's calls.
        const qsizetype before = platform.calls(PlatformChannels::kOpenFile).size();
        answer(QVariantMap{{u"type"_s, u"noAppToOpen"_s}}, c.folderAnswer);
        // Started without awaiting, so the action is suspended on the dialog while the test finds
        // and clicks it.
        QCoro::Task<bool> action = run();
        ConfirmDialog* dialog = openDialog<ConfirmDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->titleLabel()->text(), t().relatorioSemAplicativoTitulo());
        EXPECT_TRUE(dialog->subtitleLabel()->text().contains(QDir::toNativeSeparators(report)));
        EXPECT_EQ(dialog->actionButton()->text(), t().relatorioAbrirPasta());
        (c.chooseFolder ? dialog->actionButton() : dialog->cancelButton())->click();
        // The action still resolves true: the report was written even though no app opened it.
        EXPECT_TRUE(await(std::move(action)));
        const auto calls = platform.calls(PlatformChannels::kOpenFile).mid(before);
        ASSERT_EQ(calls.size(), c.chooseFolder ? 2 : 1);
        if (c.chooseFolder) {
            EXPECT_EQ(calls[1].method, u"openFolder"_s);
            EXPECT_EQ(calls[1].argument(u"path"_s).toString(), QDir(platform.folder()).absolutePath());
        }
        EXPECT_EQ(snack(), c.message);
    }
}

TEST_F(ReportActionTest, AnOpeningThatFailsGivesTheReportsPlace)
{
    // An invalid answer becomes a channel error, and the message gives the report's path in native
    // separators.
    answer(QVariant());
    EXPECT_TRUE(await(run()));
    EXPECT_EQ(snack(), t().relatorioErroAbrir(QDir::toNativeSeparators(report)));

    // The file went missing between writing and opening.
    answer(QVariantMap{{u"type"_s, u"fileNotFound"_s}});
    // A missing file reports a generation error instead of the path.
    SnackBarApp::hideCurrent(window);
    EXPECT_TRUE(await(run()));
    EXPECT_EQ(snack(), t().relatorioErroGerar());
}
