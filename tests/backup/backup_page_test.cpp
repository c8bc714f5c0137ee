// The backup page as a person uses it: the cards, the password dialog, the
// busy layer, the messages, and what happens to the database.

#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "db/ui/backup_export_controller.h"
#include "db/ui/backup_import_controller.h"
#include "db/ui/backup_page.h"
#include "db/ui/modal_solicitar_senha.h"
#include "kit/app_bar_app.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include "kit/kit_fixture.h"
#include "support/backup_fixtures.h"
#include "support/fault_vfs.h"
#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/shots.h"
#include "support/test_locale.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;
using engine::MethodCall;
using engine::MethodResult;

namespace {

// Fixture for the backup page tests. It opens a temporary database holding one owner, 'Dado
// atual', which every failure case checks is still there. It answers the file picker and share
// channels from the fields pickerAnswer, failShare and sharedCopy. The handlers read those fields
// when each call arrives, so a test can change them after SetUp and before it clicks a card.
class BackupPageTest : public KitFixture {
protected:
    // KitFixture::SetUp runs first so the window and root exist before the database is opened.
    // pickerAnswer is reset to an empty QVariant, which is how the picker reports that no file was
    // chosen.
    void SetUp() override
    {
        KitFixture::SetUp();
        Database& db = temp.open();
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('atual', 'Dado atual')"_s);
        pickerAnswer = QVariant();
        // Answers with whatever pickerAnswer holds when the page asks, so a test must set it
        // before clicking the import card.
        platform.setHandler(PlatformChannels::kFilePicker, [this](const MethodCall&, MethodResult result) {
            result.success(pickerAnswer);
        });
        // When failShare is set, the share fails with the code "io". Otherwise the handler reads
        // the file named by the "path" argument into sharedCopy, so the test can decrypt exactly
        // the bytes that were handed to the share.
        platform.setHandler(PlatformChannels::kShare, [this](const MethodCall& call, MethodResult result) {
            if (failShare)
                return result.error(u"io"_s, u"The copy could not be written."_s);
            sharedCopy = readFile(call.argument(u"path"_s).toString());
            result.success(u"success"_s);
        });
    }

    // The task returned by Nav::push is kept in pagePushed instead of being dropped. The 150 ms
    // pump lets the push animation end, so the widgets have their final geometry and visibility
    // before a test compares positions or visibility.
    BackupPage* openPage()
    {
        auto* page = new BackupPage;
        pagePushed = Nav::push(root, page);
        pumpEvents(150); // the fade
        return page;
    }

    PasswordDialog* passwordDialog() { return openDialog<PasswordDialog>(); }

    // Fills the repeat field too when the dialog has one. The same helper then serves the single
    // field asked for by an import and the double field asked for by an export. The ASSERT_NE
    // returns only from this helper, not from the calling test.
    void answerPassword(const QString& password)
    {
        PasswordDialog* dialog = passwordDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->field()->setText(password);
        if (dialog->repeatField())
            dialog->repeatField()->setText(password);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    }

    void cancelPassword()
    {
        PasswordDialog* dialog = passwordDialog();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    }

    // Waits for the operation to end (the busy layer gone) and answers the message shown.
    SnackMessage* messageWhenDone(BackupPage* page)
    {
        // A successful export or import closes the page. The QPointer then becomes null, so the
        // wait ends instead of reading a destroyed page. EXPECT, not ASSERT, lets a timeout after
        // 10 s still hand back whatever message is showing, which may be null.
        QPointer<BackupPage> guard(page);
        EXPECT_TRUE(waitUntil([&] { return !guard || !guard->busyLayer()->isVisible(); }, 10000));
        return SnackBarApp::current(root);
    }

    // The leading :: calls the namespace-level helper of the same name, with the manager's current
    // connection.
    QStringList userOwners() { return ::userOwners(DatabaseManager::instance().connection()); }

    // Fake platform that answers the channel handlers set in SetUp and records every call, for
    // platform.calls.
    FakePlatform platform;
    TempDatabase temp;
    // Folder for backup files the tests write. It is separate from the database folder, so checks
    // on that folder see only the database.
    QTemporaryDir files;
    QVariant pickerAnswer;
    bool failShare = false;
    QByteArray sharedCopy;
    // Starts as a coroutine that returns nullopt at once, so the member holds a task even before
    // openPage replaces it.
    QCoro::Task<std::optional<QVariant>> pagePushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(BackupPageTest, ShowsTheTwoCardsUnderTheBackupTitle)
{
    BackupPage* page = openPage();
    EXPECT_EQ(page->appBar()->title(), u"Backup"_s);
    EXPECT_EQ(page->importCard()->titleLabel()->text(), u"Importar banco de dados"_s);
    EXPECT_TRUE(page->importCard()->descriptionLabel()->text().startsWith(u"Recupere o banco de dados"_s));
    EXPECT_TRUE(page->importCard()->warningLabel()->isVisible());
    EXPECT_TRUE(page->importCard()->warningLabel()->text().startsWith(u"Esta ação apagará"_s));
    EXPECT_EQ(page->exportCard()->titleLabel()->text(), u"Exportar banco de dados"_s);
    EXPECT_FALSE(page->exportCard()->warningLabel()->isVisible());
    // Compares vertical positions, which is only meaningful after openPage has waited for the
    // layout.
    EXPECT_LT(page->importCard()->y(), page->exportCard()->y()) << "import first, export below";
    EXPECT_FALSE(page->busyLayer()->isVisible());
}

TEST_F(BackupPageTest, PasswordDialogChecksOnlyOnConfirmAndTakesTheTextAsTyped)
{
    // The answer is not awaited here, so the dialog stays open while the test drives it. It is
    // awaited once the dialog has been confirmed.
    auto answer = modalSolicitarSenha(root);
    PasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Acesso Restrito"_s);
    EXPECT_EQ(dialog->descriptionLabel()->text(), u"Digite sua senha para continuar"_s);
    EXPECT_EQ(dialog->field()->placeholderText(), u"Senha"_s);
    EXPECT_EQ(dialog->cancelButton()->text(), u"Cancelar"_s);
    EXPECT_EQ(dialog->confirmButton()->text(), u"Confirmar"_s);
    // 16 px margin on each side gives window width minus 32, with 1 px allowed for rounding.
    EXPECT_GE(dialog->panel()->width(), window->width() - 32 - 1) << "as wide as the window less 16 on each side";

    // Obscured at first; the eye shows and hides it.
    EXPECT_EQ(dialog->field()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(dialog->eyeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->field()->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(dialog->eyeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->field()->echoMode(), QLineEdit::Password);

    // Empty: the error shows below the field and the dialog stays.
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->errorLabel()->isVisible());
    EXPECT_EQ(dialog->errorLabel()->text(), u"Por favor, insira sua senha"_s);
    // A click beside the card does not close it.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(dialog->isVisible());

    // Ten characters are accepted in full; an eleventh cannot be typed.
    dialog->field()->setFocus();
    // Eleven characters are typed: a blank, eight letters, a blank, then '1'. Only the '1', the
    // eleventh, is refused, which leaves the ten shown on the next line.
    QTest::keyClicks(dialog->field(), u" abcdefgh 1"_s);
    EXPECT_EQ(dialog->field()->text(), u" abcdefgh "_s);
    EXPECT_EQ(dialog->limitLabel()->text(), u"Até 10 caracteres"_s) << "the limit is said";
    // The "exceeded" property is read as set after the refused keystroke, not merely when ten
    // characters are reached.
    EXPECT_TRUE(dialog->limitLabel()->property("exceeded").toBool()) << "and stands out once passed";
    // A longer text pasted is refused whole, never cut to a password nobody typed.
    dialog->field()->clear();
    // Twelve characters pasted leave the field empty rather than keeping the first ten. The next
    // paste of exactly ten is taken whole.
    QGuiApplication::clipboard()->setText(u"0123456789ab"_s);
    dialog->field()->paste();
    EXPECT_EQ(dialog->field()->text(), QString());
    QGuiApplication::clipboard()->setText(u" abcdefgh "_s);
    dialog->field()->paste();
    EXPECT_EQ(dialog->field()->text(), u" abcdefgh "_s);
    EXPECT_EQ(dialog->repeatField(), nullptr) << "a password asked for once";
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    // The leading and trailing blanks come back in the answer exactly as typed.
    EXPECT_EQ(await(std::move(answer)), std::optional<QString>(u" abcdefgh "_s)) << "blanks are part of it";

    // The second form passes its own title and description. Cancelling makes the answer nullopt,
    // not an empty string.
    auto titled = modalSolicitarSenha(root, u"Crie uma senha"_s, u"Digite uma senha para proteger o backup."_s);
    dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Crie uma senha"_s);
    EXPECT_EQ(dialog->descriptionLabel()->text(), u"Digite uma senha para proteger o backup."_s);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(titled)), std::nullopt);
}

TEST_F(BackupPageTest, ExportAsksForAPasswordSharesTheFileAndClosesThePage)
{
    BackupPage* page = openPage();
    // The database bytes are captured before the export, so the decrypted share can be compared
    // with them at the end.
    const QByteArray database = readFile(temp.path());
    QTest::mouseClick(page->exportCard(), Qt::LeftButton);
    PasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Crie uma senha"_s);
    EXPECT_EQ(dialog->descriptionLabel()->text(), u"Digite uma senha para proteger o backup."_s);
    EXPECT_NE(dialog->repeatField(), nullptr) << "a new password is asked twice";
    // The busy layer is already up while the password dialog is open, before any file is written.
    EXPECT_TRUE(page->busyLayer()->isVisible());
    EXPECT_EQ(page->busyLayer()->findChild<QLabel*>(u"busyText"_s)->text(), u"Carregando..."_s);
    // "minha senha" is cut to ten characters, "minha senh". That is the password used to decrypt
    // on the last line.
    answerPassword(u"minha senha"_s.left(10));

    SnackMessage* message = messageWhenDone(page);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"Backup exportado com sucesso!"_s);
    EXPECT_EQ(message->status(), Status::info);
    EXPECT_EQ(message->durationMs(), 5000);
    // A depth of 1 means only the root is left on the navigation stack.
    ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }, 10000)) << "the page is closed";

    const auto calls = platform.calls(PlatformChannels::kShare);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].argument(u"path"_s).toString(), temp.path() + u".backup"_s);
    EXPECT_EQ(calls[0].argument(u"text"_s).toString(), u"Backup Glebora"_s);
    // The origin's width and height must both be above 1, so the share is given a real rectangle
    // rather than an empty one.
    const QVariantMap origin = calls[0].argument(u"origin"_s).toMap();
    EXPECT_GT(origin.value(u"width"_s).toDouble(), 1);
    EXPECT_GT(origin.value(u"height"_s).toDouble(), 1);
    EXPECT_TRUE(BackupCipher::decrypt(sharedCopy, u"minha senh"_s) == database);
}

TEST_F(BackupPageTest, ANewPasswordIsAskedTwiceAndBothMustAgree)
{
    // modalCriarSenha is called directly, without the page, to test the two-field dialog on its
    // own.
    auto answer = modalCriarSenha(root, u"Crie uma senha"_s, u"Digite uma senha para proteger o backup."_s);
    PasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->repeatField(), nullptr);
    EXPECT_EQ(dialog->repeatField()->placeholderText(), u"Repita a senha"_s);
    EXPECT_EQ(dialog->repeatField()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(dialog->eyeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->repeatField()->echoMode(), QLineEdit::Normal) << "the eye shows both";

    dialog->repeatField()->setFocus();
    // The repeat field takes the same ten-character limit. "0123456789x" loses only the 'x'.
    QTest::keyClicks(dialog->repeatField(), u"0123456789x"_s);
    EXPECT_EQ(dialog->repeatField()->text(), u"0123456789"_s) << "the same limit";
    EXPECT_TRUE(dialog->limitLabel()->property("exceeded").toBool());

    struct Case {
        const char* name;
        QString first;
        QString second;
        QString error; // empty: accepted
    };
    // Each case is confirmed in turn on the same dialog. The one accepted case must come last,
    // because accepting it closes the dialog and the later cases would find no dialog to type
    // into.
    const Case cases[] = {
        {"second differs", u"abc"_s, u"abd"_s, u"As senhas não são iguais"_s},
        {"second empty", u"abc"_s, QString(), u"As senhas não são iguais"_s},
        {"blank at the end of one", u"abc "_s, u"abc"_s, u"As senhas não são iguais"_s},
        {"both empty", QString(), QString(), u"Por favor, insira sua senha"_s},
        {"both the same", u"abc "_s, u"abc "_s, QString()},
    };
    for (const Case& c : cases) {
        dialog->field()->setText(c.first);
        dialog->repeatField()->setText(c.second);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // Accepted cases are not checked here. The dialog is gone by then, and the await below
        // checks the text instead.
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(dialog->isVisible()) << c.name;
            EXPECT_EQ(dialog->errorLabel()->text(), c.error) << c.name;
        }
    }
    EXPECT_EQ(await(std::move(answer)), std::optional<QString>(u"abc "_s));
}

TEST_F(BackupPageTest, ExportWithoutAPasswordWritesNothing)
{
    BackupPage* page = openPage();
    QTest::mouseClick(page->exportCard(), Qt::LeftButton);
    cancelPassword();
    SnackMessage* message = messageWhenDone(page);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"Senha não informada."_s);
    EXPECT_EQ(message->status(), Status::error);
    EXPECT_EQ(nav->top(), page) << "the page stays";
    EXPECT_FALSE(QFile::exists(temp.path() + u".backup"_s));
    EXPECT_TRUE(platform.calls(PlatformChannels::kShare).isEmpty());
}

TEST_F(BackupPageTest, AFailedExportClearsTheBusyLayerAndSaysSo)
{
    struct Case {
        const char* name;
        bool failShare;
        bool backupIsAFolder;
    };
    const Case cases[] = {{"share fails", true, false}, {"backup file cannot be written", false, true}};
    for (const Case& c : cases) {
        failShare = c.failShare;
        // Whichever one the previous case left is cleared, a folder (rmpath) or a file (remove),
        // so each case starts with nothing at the backup path.
        QDir().rmpath(temp.path() + u".backup"_s);
        QFile::remove(temp.path() + u".backup"_s);
        // A folder sitting at the backup path makes writing the backup file fail, without touching
        // the share channel.
        if (c.backupIsAFolder)
            QDir().mkpath(temp.path() + u".backup"_s);
        BackupPage* page = openPage();
        QTest::mouseClick(page->exportCard(), Qt::LeftButton);
        answerPassword(u"senha"_s);
        SnackMessage* message = messageWhenDone(page);
        ASSERT_NE(message, nullptr) << c.name;
        EXPECT_TRUE(message->text().startsWith(u"Erro ao exportar backup: "_s)) << c.name << ": " << message->text().toStdString();
        EXPECT_EQ(message->status(), Status::error) << c.name;
        EXPECT_FALSE(page->busyLayer()->isVisible()) << c.name;
        EXPECT_EQ(nav->top(), page) << c.name;
        // Each case pops its page and waits for depth 1, so the next case pushes a fresh page onto
        // the root alone.
        Nav::pop(page);
        ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }, 10000));
    }
    // The folder from the last case is removed so it does not stay beside the test's database.
    QDir().rmpath(temp.path() + u".backup"_s);
}

TEST_F(BackupPageTest, ImportReplacesTheDatabaseAndClosesThePage)
{
    // A backup made on another installation.
    {
        TempDatabase source;
        source.open().exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('b', 'Do backup')"_s);
        // The manager's connection is closed before the source file is read, so the backup is
        // taken from the file on disk with no connection holding it.
        DatabaseManager::instance().closeDatabase();
        writeFile(files.filePath(u"glebora.db.backup"_s), BackupCipher::encrypt(readFile(source.path()), u"certa"_s));
    }
    // Back to this test's own database.
    DatabaseManager::instance().setDatabasesFolder(temp.folder());
    DatabaseManager::instance().connection();

    BackupPage* page = openPage();
    pickerAnswer = QStringList{files.filePath(u"glebora.db.backup"_s)};
    // Log capture starts before the click, so the single success entry counted later comes from
    // this import.
    LogCapture log;
    QTest::mouseClick(page->importCard(), Qt::LeftButton);
    PasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Acesso Restrito"_s);
    EXPECT_TRUE(page->busyLayer()->isVisible());
    answerPassword(u"certa"_s);
    SnackMessage* message = messageWhenDone(page);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"Backup importado com sucesso!"_s);
    EXPECT_EQ(message->status(), Status::info);
    ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }, 10000));
    // Only the backup's owner remains. 'Dado atual' was replaced, not merged.
    EXPECT_EQ(userOwners(), QStringList{u"Do backup"_s});
    EXPECT_EQ(log.count(u"app"_s, u"Backup importado com sucesso!"_s), 1);
    const auto picks = platform.calls(PlatformChannels::kFilePicker);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_FALSE(picks[0].arguments.toMap().contains(u"allowedExtensions"_s)) << "any kind of file";
}

TEST_F(BackupPageTest, ABadImportLeavesTheDatabaseAsItWasAndShowsWhy)
{
    // Backups built before the loop from the fixture's database. They are valid files, so each
    // case fails only for its stated reason.
    const QByteArray good = BackupCipher::encrypt(readFile(temp.path()), u"certa"_s);
    // A backup of a later version of the application, which this one cannot hold.
    const QString newerPath = files.filePath(u"newer.db"_s);
    ASSERT_TRUE(QFile::copy(temp.path(), newerPath));
    // Only user_version is raised to 24. The tables stay the same, so the version alone decides
    // the rejection.
    Database(newerPath).setUserVersion(24);
    const QByteArray newer = BackupCipher::encrypt(readFile(newerPath), u"certa"_s);
    // Bytes from a fixed formula, so every run feeds the same input. The length is one 4096-byte
    // block plus 32.
    QByteArray randomBytes(4096 + 32, Qt::Uninitialized);
    for (int i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = char((i * 151 + 7) % 256 ^ (i >> 2));
    // A case with no file makes the picker return nothing. asksPassword is false where the page
    // must refuse before any dialog. logsError is true only where a password was given and the
    // decryption or opening failed.
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // nothing: the panel is cancelled
        bool asksPassword;
        QString password;               // empty: the dialog is cancelled
        QString message;
        bool logsError;
    };
    const QString importError = u"Erro ao importar backup: "_s;
    // Where the reason varies with the exact bytes (truncated, random), only the common prefix is
    // checked, through the startsWith below.
    const Case cases[] = {
        {"no file chosen", std::nullopt, false, {}, u"Nenhum arquivo selecionado."_s, false},
        {"plain SQLite file", readFile(temp.path()), false, {},
         u"Arquivo selecionado não parece ser um backup válido."_s, false},
        {"password cancelled", good, true, {}, u"Senha não informada."_s, false},
        // The reason is told in the user's language, not in the log's words.
        {"wrong password", good, true, u"errada"_s,
         importError + u"senha incorreta ou arquivo que não é um backup do Glebora"_s, true},
        {"truncated", good.left(good.size() - 100), true, u"certa"_s, importError, true},
        {"random bytes", randomBytes, true, u"certa"_s, importError, true},
        {"empty file", QByteArray(), true, u"certa"_s,
         importError + u"o arquivo está incompleto ou não é um backup"_s, true},
        {"ten bytes", QByteArray("0123456789"), true, u"certa"_s,
         importError + u"o arquivo está incompleto ou não é um backup"_s, true},
        {"newer version", newer, true, u"certa"_s,
         importError + u"o backup foi feito por uma versão mais nova do Glebora; atualize o aplicativo para importá-lo"_s,
         true},
    };
    // Taken once before the loop. Every case must leave the database byte for byte as it was here,
    // so a case that changed it would also fail the cases after it.
    const QByteArray before = readFile(temp.path());
    for (const Case& c : cases) {
        // The same chosen path is rewritten for each case, and it lives in files, outside the
        // database folder.
        const QString chosen = files.filePath(u"chosen.backup"_s);
        if (c.file) {
            writeFile(chosen, *c.file);
            pickerAnswer = QStringList{chosen};
        } else {
            pickerAnswer = QVariant();
        }
        BackupPage* page = openPage();
        LogCapture log;
        QTest::mouseClick(page->importCard(), Qt::LeftButton);
        if (c.asksPassword) {
            if (c.password.isEmpty())
                cancelPassword();
            else
                answerPassword(c.password);
        }
        SnackMessage* message = messageWhenDone(page);
        ASSERT_NE(message, nullptr) << c.name;
        EXPECT_TRUE(message->text().startsWith(c.message)) << c.name << ": " << message->text().toStdString();
        EXPECT_EQ(message->status(), Status::error) << c.name;
        EXPECT_EQ(nav->top(), page) << c.name << ": the page stays";
        if (!c.asksPassword) {
            // shownDialog is checked after the message, so a dialog that opened and closed by
            // itself would not be caught here. The check is that none is still showing.
            EXPECT_EQ(shownDialog<PasswordDialog>(), nullptr) << c.name << ": no password is asked";
        }
        // Cases refused before a password was given must write nothing to the exception log.
        EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao importar backup"_s), c.logsError ? 1 : 0) << c.name;
        ASSERT_TRUE(DatabaseManager::instance().isOpen()) << c.name;
        EXPECT_EQ(userOwners(), QStringList{u"Dado atual"_s}) << c.name;
        EXPECT_TRUE(readFile(temp.path()) == before) << c.name << ": the database changed";
        Nav::pop(page);
        ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }, 10000));
    }
}

// A disk that fills while the backup's rows are copied: the person is told
// there is no free disk space (as a failed save is), not that the backup is
// bad, and the current database stays.
TEST_F(BackupPageTest, ADiskThatFillsDuringTheImportSaysSoAndKeepsTheDatabase)
{
    // A backup holding a megabyte of owners more than this database.
    const QString bigger = files.filePath(u"maior.db"_s);
    ASSERT_TRUE(QFile::copy(temp.path(), bigger));
    {
        // The recursive CTE inserts 1000 rows whose names are 1000 'x' characters each; in
        // SQLite's printf the precision of %c repeats the character. 1000 × 1000 bytes is about
        // one megabyte more than the current database.
        Database db(bigger);
        db.exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                "INSERT INTO tb_proprietario (uuid, nome) SELECT 'b-' || i, printf('%.*c', 1000, 'x') FROM n"_s);
    }
    const QString chosen = files.filePath(u"chosen.backup"_s);
    writeFile(chosen, BackupCipher::encrypt(readFile(bigger), u"certa"_s));
    pickerAnswer = QStringList{chosen};
    const QByteArray before = readFile(temp.path());

    // Room for the application's empty tables, not for the rows.
    FaultVfs faults;
    // The room given for the import file equals the current database's size. The application's
    // tables fit in it, but the megabyte of copied rows runs out of space.
    faults.setRoom(before.size(), u"/glebora.db.import"_s);
    BackupPage* page = openPage();
    LogCapture log;
    QTest::mouseClick(page->importCard(), Qt::LeftButton);
    answerPassword(u"certa"_s);
    SnackMessage* message = messageWhenDone(page);
    ASSERT_NE(message, nullptr);
    // The message is the same localised disk-full text as for a failed save, not an import error.
    EXPECT_EQ(message->text(), t().erroDiscoCheio());
    EXPECT_EQ(message->status(), Status::error);
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao importar backup"_s), 1);
    ASSERT_TRUE(DatabaseManager::instance().isOpen());
    EXPECT_EQ(userOwners(), QStringList{u"Dado atual"_s});
    // The connection is closed before the file bytes and the folder listing are compared, then
    // reopened so the page and fixture keep working.
    DatabaseManager::instance().closeDatabase();
    EXPECT_TRUE(readFile(temp.path()) == before);
    // Only the database is left, with no import, staging or kept-aside file beside it.
    EXPECT_EQ(folderEntries(temp.folder()), QStringList{u"glebora.db"_s});
    DatabaseManager::instance().connection();
    Nav::pop(page);
    ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }, 10000));
}

TEST_F(BackupPageTest, TheBusyLayerTakesTheClicksAndBackIsRefused)
{
    BackupPage* page = openPage();
    QTest::mouseClick(page->exportCard(), Qt::LeftButton);
    ASSERT_NE(passwordDialog(), nullptr);
    EXPECT_TRUE(page->busyLayer()->isVisible());
    // nav->back() returns false while the busy layer is up, and the page stays.
    EXPECT_FALSE(nav->back()) << "a busy page is not left";
    cancelPassword();
    messageWhenDone(page);
    // After the cancelled export neither controller is still loading, so the next click on either
    // card would start normally.
    EXPECT_TRUE(page->exportController()->loading() == false && page->importController()->loading() == false);
}

// Pictures for a person to look at: set GLEBORA_SHOTS_DIR to a folder;
// without it the test is skipped.
TEST_F(BackupPageTest, Pictures)
{
    const QString dir = shotsDir();
    // Without the variable the test is skipped. With it, each shot is written into that folder.
    if (dir.isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR is not set";
    BackupPage* page = openPage();
    saveShot(window, u"backup_page.png"_s);
    QTest::mouseClick(page->exportCard(), Qt::LeftButton);
    PasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    // An empty confirm, so the error under the field shows in the first dialog shot.
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    pumpEvents(50);
    saveShot(dialog, u"backup_password_empty.png"_s);
    dialog->field()->setText(u"segredo"_s);
    pumpEvents(20);
    saveShot(dialog, u"backup_password.png"_s);
    cancelPassword();
    messageWhenDone(page);
    // Setting loading directly shows the busy layer without running an export, only for the shot.
    page->exportController()->setLoading(true);
    pumpEvents(50);
    saveShot(window, u"backup_busy.png"_s);
    page->exportController()->setLoading(false);
    saveShot(window, u"backup_message.png"_s);

    // A new password asked twice, the limit under it, in two languages.
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        // TestLocale lasts one iteration, so the t() texts read below are in that language.
        TestLocale texts(language);
        QString title = t().backupExportSenhaTitulo();
        QString description = t().backupExportSenhaDescricao();
        auto asked = modalCriarSenha(root, title, description);
        PasswordDialog* twice = passwordDialog();
        ASSERT_NE(twice, nullptr);
        twice->field()->setText(u"segredo"_s);
        twice->repeatField()->setText(u"segred"_s);
        // Confirming "segredo" against "segred" shows the mismatch error. Typing "o1234" then
        // reaches eleven characters, and the limit keeps "segredo123", so the shot shows both the
        // error and the exceeded limit.
        QTest::mouseClick(twice->confirmButton(), Qt::LeftButton);
        twice->repeatField()->setFocus();
        QTest::keyClicks(twice->repeatField(), u"o1234"_s);
        pumpEvents(50);
        saveShot(twice, u"backup_password_twice_%1.png"_s.arg(language));
        QTest::mouseClick(twice->cancelButton(), Qt::LeftButton);
        // The cancelled answer is awaited so the dialog is gone before the next language opens its
        // own.
        await(std::move(asked));
    }
}
