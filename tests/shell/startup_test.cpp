/*
 * Runs Startup::buildFlavor into a plain host widget against a FakePlatform. It checks the
 * platform calls and their order, the access row written to the database, and what is shown when
 * the database cannot be opened, written or created. A successful start leaves an AppPage in the
 * host. A failing one leaves a PlaceholderPage whose text comes from Startup::errorText and stops
 * before the package-info and system calls. The fixture clears the error routes, AppInfo and the
 * DatabaseManager singleton around each test, because they are process-wide. ImmutableFile uses
 * chattr to make a file or folder unwritable, and tests that need it skip where chattr fails.
 */
#include "common/error_routes.h"
#include "common/platform_channels.h"
#include "db/database_manager.h"
#include "l10n/localizations.h"
#include "shell/app_info.h"
#include "shell/ui/app_controller.h"
#include "shell/ui/app_page.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/startup.h"

#include "support/db_fixtures.h"
#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>

#include <QFile>
#include <QProcess>
#include <QWidget>

using namespace Qt::StringLiterals;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ErrorRoutes::resetForTests();
        AppInfo::instance().clearForTests();
        // The singleton keeps its connection between tests; closing it makes the next start() open
        // the database again.
        DatabaseManager::instance().closeDatabase();
        DatabaseManager::instance().setDatabasesFolder({});
    }
    void TearDown() override
    {
        ErrorRoutes::resetForTests();
        DatabaseManager::instance().closeDatabase();
        DatabaseManager::instance().setDatabasesFolder({});
    }
    void start()
    {
        // The whole start is awaited, and the pump then lets the pages it created run their first
        // queued steps.
        await(Startup::buildFlavor(&host));
        pumpEvents(20);
    }
    QList<QVariantMap> accessRows()
    {
        // Goes through the manager's open connection, so it can only be used after a successful
        // start().
        return DatabaseManager::instance().connection().query(u"SELECT * FROM acesso_app ORDER BY id"_s);
    }

    FakePlatform platform;
    QWidget host;
};

TEST_F(StartupTest, RunsItsStepsInOrderAndHandsOverToTheRoot)
{
    start();
    // The splash and login pages read the session after the start-up is over.
    waitUntil([&] { return platform.calls(PlatformChannels::kSharedPreferences).size() >= 3; });
    // The wait above ends at three preferences reads: LOCALE and the two session reads. Without
    // it, the order would be compared before the splash and login pages had asked.
    const QStringList expected{
        u"glebora/window_manager.setTitle"_s,     u"glebora/window_manager.setMinimumSize"_s,
        u"glebora/window_manager.setFrame"_s,     u"glebora/sqflite.getDatabasesPath"_s,
        u"glebora/package_info.getAll"_s,         u"engine/system.setPreferredOrientations"_s,
        // The root's first step: the saved language.
        u"glebora/shared_preferences.getString"_s,
        // The splash page looks for a stored session; with none, the login
        // page opens and looks for it too (to fill in the e-mail).
        u"glebora/shared_preferences.getString"_s,
        u"glebora/shared_preferences.getString"_s,
    };
    // callOrder names every call as channel.method, so a missing, extra or reordered call fails
    // this single comparison.
    EXPECT_EQ(platform.callOrder(), expected);
    const auto preferences = platform.calls(PlatformChannels::kSharedPreferences);
    ASSERT_EQ(preferences.size(), 3);
    EXPECT_EQ(preferences[0].argument(u"key"_s).toString(), u"LOCALE"_s);
    EXPECT_EQ(preferences[1].argument(u"key"_s).toString(), u"SESSAO_USUARIO"_s);
    EXPECT_EQ(preferences[2].argument(u"key"_s).toString(), u"SESSAO_USUARIO"_s);

    const auto window = platform.calls(PlatformChannels::kWindowManager);
    ASSERT_EQ(window.size(), 3);
    EXPECT_EQ(window[0].argument(u"title"_s).toString(), u"Glebora"_s);
    EXPECT_EQ(window[1].arguments.toMap(), (QVariantMap{{u"width"_s, 800}, {u"height"_s, 600}}));
    EXPECT_EQ(window[2].arguments.toMap(),
              (QVariantMap{{u"left"_s, 100}, {u"top"_s, 100}, {u"width"_s, 1000}, {u"height"_s, 700}}));
    EXPECT_EQ(platform.calls(PlatformChannels::kSystem)[0].arguments.toList(),
              (QVariantList{u"portraitUp"_s, u"portraitDown"_s}));

    EXPECT_NE(host.findChild<AppPage*>(), nullptr);
    EXPECT_EQ(host.findChild<PlaceholderPage*>(), nullptr);
    // The corrupt-file test checks that the toolkit hook stays uninstalled when the start fails.
    EXPECT_TRUE(ErrorRoutes::toolkitHookInstalled());
    EXPECT_TRUE(ErrorRoutes::dispatcherHookInstalled());
    EXPECT_EQ(AppInfo::instance().version.value_or(QString()), u"1.0.2"_s);
    EXPECT_EQ(AppInfo::instance().buildNumber.value_or(QString()), u"2"_s);
    EXPECT_EQ(DatabaseManager::instance().connection().userVersion(), 23);
}

TEST_F(StartupTest, EveryStartWritesOneNewAccessRowInUtc)
{
    start();
    // Closing between the starts makes the second one open the file again, as a new process would,
    // so each start adds its own row.
    DatabaseManager::instance().closeDatabase();
    start();
    const auto rows = accessRows();
    ASSERT_EQ(rows.size(), 2);
    for (const auto& row : rows) {
        EXPECT_EQ(row.value(u"ativo"_s).toInt(), 1);
        const QString data = row.value(u"data"_s).toString();
        EXPECT_TRUE(data.endsWith(u'Z')) << data.toStdString();
        // The time must parse as ISO with milliseconds and lie within 60 seconds of now in UTC,
        // while dataCriacao is stored without the trailing Z.
        EXPECT_LT(qAbs(QDateTime::fromString(data, Qt::ISODateWithMs).secsTo(QDateTime::currentDateTimeUtc())), 60);
        EXPECT_FALSE(row.value(u"dataCriacao"_s).toString().endsWith(u'Z'));
        // 36 characters is the length of a UUID written with its four hyphens.
        EXPECT_EQ(row.value(u"uuid"_s).toString().size(), 36);
    }
    EXPECT_NE(rows[0].value(u"uuid"_s), rows[1].value(u"uuid"_s));
}

// The access row and its history line are one write: a single commit at every
// start (one pass through the journal and its syncs), and never one without
// the other.
TEST_F(StartupTest, TheAccessRowAndItsHistoryLineAreCommittedTogether)
{
    start();
    Database& db = DatabaseManager::instance().connection();
    // Reads count(*) of one table. On an empty result, value(0) gives an empty map, so n would
    // read as 0.
    const auto count = [&db](const QString& table) {
        return db.query(u"SELECT count(*) AS n FROM "_s + table).value(0).value(u"n"_s).toInt();
    };
    const int accessBefore = count(u"acesso_app"_s);
    const int historyBefore = count(u"historico_banco_dados"_s);
    {
        // CommitCounter counts commits on db while in scope. Writing the access row and its
        // history line must take exactly one.
        CommitCounter counter(db);
        appController().initPlatformState();
        EXPECT_EQ(counter.commits, 1);
    }
    EXPECT_EQ(count(u"acesso_app"_s), accessBefore + 1);
    EXPECT_EQ(count(u"historico_banco_dados"_s), historyBefore + 1);
}

TEST_F(StartupTest, ADatabaseThatCannotBeOpenedLeavesThePlaceholderWithAnErrorLine)
{
    // A file filled with one repeated byte takes the database's place, so the start meets a file
    // it cannot open as a database.
    QFile garbage(platform.databasesFolder() + u"/glebora.db"_s);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, '\x7f'));
    garbage.close();

    LogCapture log;
    start();
    auto* placeholder = host.findChild<PlaceholderPage*>();
    ASSERT_NE(placeholder, nullptr);
    // The line comes from the catalogue, in the system's language or English,
    // and says the file is damaged and where it was kept.
    const QString kept = QDir::toNativeSeparators(garbage.fileName());
    const QString english = lookupAppLocalizations(QLocale(QLocale::English))->inicializacaoBancoDanificado(kept);
    // The catalogue depends on the system locale, so either text is accepted. An unsupported
    // system locale makes both the English one.
    const QString system = isSupportedLocale(QLocale::system())
                               ? lookupAppLocalizations(QLocale::system())->inicializacaoBancoDanificado(kept)
                               : english;
    EXPECT_TRUE(placeholder->errorText() == english || placeholder->errorText() == system)
        << placeholder->errorText().toStdString();
    EXPECT_EQ(host.findChild<AppPage*>(), nullptr);
    // A single exception is logged, under the guarded label. The start stops before the toolkit
    // hook, the package-info call and the orientation call.
    EXPECT_EQ(log.count(u"app.exceptions"_s), 1) << log.all().toStdString();
    EXPECT_EQ(log.count(u"app.exceptions"_s, ErrorRoutes::kGuardedLabel), 1);
    EXPECT_FALSE(ErrorRoutes::toolkitHookInstalled());
    EXPECT_TRUE(platform.calls(PlatformChannels::kPackageInfo).isEmpty());
    EXPECT_TRUE(platform.calls(PlatformChannels::kSystem).isEmpty());
}

// A file even this process cannot write (immutable), undone whatever happens.
class ImmutableFile {
public:
    // chattr +i can fail, for example without the needed privilege or on a file system without the
    // flag. A non-zero exit leaves m_set false, so the test skips and nothing is undone.
    explicit ImmutableFile(const QString& path) : m_path(path)
    {
        m_set = QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0;
    }
    ~ImmutableFile()
    {
        // Undoes only what was set. An immutable entry cannot be deleted, so the temporary
        // directory could not be removed otherwise.
        if (m_set)
            QProcess::execute(u"chattr"_s, {u"-i"_s, m_path});
    }
    bool isSet() const { return m_set; }

private:
    QString m_path;
    bool m_set = false;
};

TEST_F(StartupTest, ADatabaseThatCannotBeWrittenSaysSoOnTheStartUpLine)
{
    const QString path = platform.databasesFolder() + u"/glebora.db"_s;
    // Made at the current version so the start has no migration to run. Its bytes are kept to show
    // the failed start changed nothing.
    makeDatabaseAtVersion(path, DatabaseManager::kVersion);
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Made immutable only after the bytes are read.
    ImmutableFile readOnly(path);
    if (!readOnly.isSet())
        GTEST_SKIP() << "chattr +i is not available here";

    start();
    auto* placeholder = host.findChild<PlaceholderPage*>();
    ASSERT_NE(placeholder, nullptr);
    // Built from errorText for code 8, the code that NamesTheCause maps to
    // inicializacaoBancoSomenteLeitura, so the check holds in any language.
    EXPECT_EQ(placeholder->errorText(), Startup::errorText(std::make_exception_ptr(DbError(u"x"_s, 8))));
    EXPECT_EQ(host.findChild<AppPage*>(), nullptr);
    // No half-open connection is kept after the failure.
    EXPECT_FALSE(DatabaseManager::instance().isOpen());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == before);
}

// A folder where nothing can be created: not even a journal for an existing
// database, nor the database of a fresh start.
TEST_F(StartupTest, ADatabaseFolderThatCannotBeWrittenSaysSoOnTheStartUpLine)
{
    const QString folder = platform.databasesFolder();
    const QString path = folder + u"/glebora.db"_s;
    // One pass with a database already in the folder and one with none. Both must end at the same
    // line and leave the folder unchanged.
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "existing database" : "fresh start");
        DatabaseManager::instance().closeDatabase();
        ErrorRoutes::resetForTests();
        // Removing the previous pass's placeholder makes findChild find this pass's. Deleting the
        // file gives the fresh-start pass an empty folder.
        qDeleteAll(host.findChildren<PlaceholderPage*>());
        QFile::remove(path);
        if (existing)
            makeDatabaseAtVersion(path, DatabaseManager::kVersion);
        QByteArray before;
        if (existing) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            before = f.readAll();
        }
        {
            // The folder itself is made immutable, so nothing can be created in it. The enclosing
            // braces end the immutability before the file is checked.
            ImmutableFile readOnlyFolder(folder);
            if (!readOnlyFolder.isSet())
                GTEST_SKIP() << "chattr +i is not available here";
            start();
            auto* placeholder = host.findChild<PlaceholderPage*>();
            ASSERT_NE(placeholder, nullptr);
            // Code 8 | (6 << 8), which NamesTheCause maps to inicializacaoPastaSomenteLeitura, is
            // expected whether the database existed or not.
            EXPECT_EQ(placeholder->errorText(),
                      Startup::errorText(std::make_exception_ptr(DbError(u"x"_s, 8 | (6 << 8)))));
            EXPECT_EQ(host.findChild<AppPage*>(), nullptr);
            EXPECT_FALSE(DatabaseManager::instance().isOpen());
        }
        QFile f(path);
        if (existing) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == before);
        } else {
            // The fresh start must not leave an empty database behind.
            EXPECT_FALSE(f.exists());
        }
    }
}

// Each cause has its own line, in the system's language or English.
TEST(StartupErrorText, NamesTheCause)
{
    // The expected texts use the catalogue errorText must match: the system's if supported,
    // otherwise English.
    const QLocale system = QLocale::system();
    const auto texts = lookupAppLocalizations(isSupportedLocale(system) ? system : QLocale(QLocale::English));
    struct Case {
        std::exception_ptr error;
        QString expected;
    };
    // Codes 8 and 8 | (3 << 8) give inicializacaoBancoSomenteLeitura, 8 | (6 << 8) the folder
    // line, 13 the disk-full line and 5 the in-use line. Codes 26 and 11 give
    // inicializacaoBancoDanificado with the manager's path in native separators. Code 10 | (4 <<
    // 8), a non-DbError and a null pointer all give inicializacaoErroBancoDados.
    const Case cases[] = {
        {std::make_exception_ptr(DbError(u"attempt to write a readonly database"_s, 8)), texts->inicializacaoBancoSomenteLeitura()},
        {std::make_exception_ptr(DbError(u"disk I/O error"_s, 10 | (4 << 8))), texts->inicializacaoErroBancoDados()},
        {std::make_exception_ptr(DbError(u"database or disk is full"_s, 13)), texts->inicializacaoDiscoCheio()},
        {std::make_exception_ptr(DbError(u"cannot rollback"_s, 8 | (3 << 8))), texts->inicializacaoBancoSomenteLeitura()},
        {std::make_exception_ptr(DbError(u"folder"_s, 8 | (6 << 8))), texts->inicializacaoPastaSomenteLeitura()},
        {std::make_exception_ptr(DbError(u"database is locked"_s, 5)), texts->inicializacaoBancoEmUso()},
        {std::make_exception_ptr(DbError(u"file is not a database"_s, 26)),
         texts->inicializacaoBancoDanificado(QDir::toNativeSeparators(DatabaseManager::instance().path()))},
        {std::make_exception_ptr(DbError(u"database disk image is malformed"_s, 11)),
         texts->inicializacaoBancoDanificado(QDir::toNativeSeparators(DatabaseManager::instance().path()))},
        {std::make_exception_ptr(AppError(u"no folder"_s)), texts->inicializacaoErroBancoDados()},
        {nullptr, texts->inicializacaoErroBancoDados()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Startup::errorText(c.error), c.expected);
}

TEST_F(StartupTest, AFailedWindowCallIsLoggedAndTheStartGoesOn)
{
    // Every window-manager call answers with an error. Each of the three is logged under the
    // guarded label, and the start still reaches the root.
    platform.setHandler(PlatformChannels::kWindowManager, [](const engine::MethodCall&, engine::MethodResult result) {
        result.error(u"no-window"_s, u"gone"_s);
    });
    LogCapture log;
    start();
    EXPECT_EQ(log.count(u"app.exceptions"_s, ErrorRoutes::kGuardedLabel), 3);
    EXPECT_NE(host.findChild<AppPage*>(), nullptr);
}
