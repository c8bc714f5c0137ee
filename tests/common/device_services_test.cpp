// The device-service wrappers: the channel calls each one makes and what it
// makes of the answers.

#include "common/async.h"
#include "common/file_panels.h"
#include "common/file_picker_app.h"
#include "common/image_picker_app.h"
#include "common/open_file_app.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "common/scanner_app.h"
#include "common/share_app.h"
#include "common/url_launch_app.h"
#include "l10n/localizations.h"

#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using engine::MethodCall;
using engine::MethodResult;

namespace {

// Every call on the channel is answered with the given value. The value is captured by copy, so it
// outlives the caller, and tests call this again to change the answer.
void answerWith(FakePlatform& platform, const char* channel, QVariant value)
{
    platform.setHandler(channel, [value](const MethodCall&, MethodResult result) { result.success(value); });
}

// Every call fails with code "boom" and message "it broke"; the logging tests below look for that
// message.
void failWith(FakePlatform& platform, const char* channel)
{
    platform.setHandler(channel, [](const MethodCall&, MethodResult result) { result.error(u"boom"_s, u"it broke"_s); });
}

// Returns the path it was given so it can be passed straight into a call.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// Lets a call started without waiting reach the fake platform: the channel's
// calls once there are `count`.
QList<MethodCall> callsWhenThere(FakePlatform& platform, const char* channel, qsizetype count)
{
    // After the count is reached, five more event rounds let work queued behind the call finish
    // before the calls are read.
    waitUntil([&] { return platform.calls(channel).size() >= count; });
    pumpEvents(5);
    return platform.calls(channel);
}

} // namespace

// The handler never answers; leaving the block destroys the platform, and the pending call must
// then end with a "channel-closed" error instead of hanging.
TEST(PlatformCall, ACallStillWaitingWhenThePlatformGoesAwayIsAnsweredWithAnError)
{
    // Nobody answers: the call is delivered, then the platform closes first.
    std::optional<engine::MethodAnswer> answer;
    {
        FakePlatform platform;
        platform.setHandler(PlatformChannels::kSystem, [](const MethodCall&, MethodResult) {});
        // The coroutine writes into answer through the reference, and Async::start runs it without
        // the test awaiting it.
        Async::start([](std::optional<engine::MethodAnswer>& out) -> QCoro::Task<> {
            out = co_await Platform::call(PlatformChannels::kSystem, u"wait"_s);
        }(answer));
        // Twenty rounds with no answer show that the handler really swallowed the call before the
        // platform goes away.
        pumpEvents(20);
        EXPECT_FALSE(answer);
    }
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 2000)) << "the caller is never left waiting";
    EXPECT_EQ(answer->kind, engine::MethodAnswer::Kind::Error);
    EXPECT_EQ(answer->errorCode, u"channel-closed"_s);
}

TEST(OpenFileApp, AsksThePlatformToOpenThePathAndAnswersTheOutcome)
{
    FakePlatform platform;
    using R = OpenFileApp::Resultado;
    struct Case {
        QVariant answer;
        R expected;
    } const cases[] = {
        {QVariantMap{{u"type"_s, u"done"_s}}, R::aberto},
        {QVariantMap{{u"type"_s, u"noAppToOpen"_s}}, R::semAplicativo},
        {QVariantMap{{u"type"_s, u"fileNotFound"_s}}, R::semArquivo},
        // An older host answers without a type: handled.
        {QVariant(true), R::aberto},
    };
    for (const Case& c : cases) {
        answerWith(platform, PlatformChannels::kOpenFile, c.answer);
        EXPECT_EQ(await(OpenFileApp::open(u"/tmp/relatorio.pdf"_s)), c.expected) << c.answer.toString().toStdString();
    }
    // There is one call per case, each with method "open" and the file under "path".
    const auto calls = platform.calls(PlatformChannels::kOpenFile);
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0].method, u"open"_s);
    EXPECT_EQ(calls[0].argument(u"path"_s).toString(), u"/tmp/relatorio.pdf"_s);

    answerWith(platform, PlatformChannels::kOpenFile, QVariantMap{{u"type"_s, u"done"_s}});
    // openFolder gives a bool: true for "done" and false for "noAppToOpen".
    EXPECT_TRUE(await(OpenFileApp::openFolder(u"/tmp"_s)));
    EXPECT_EQ(platform.calls(PlatformChannels::kOpenFile).last().method, u"openFolder"_s);
    answerWith(platform, PlatformChannels::kOpenFile, QVariantMap{{u"type"_s, u"noAppToOpen"_s}});
    EXPECT_FALSE(await(OpenFileApp::openFolder(u"/tmp"_s)));

    failWith(platform, PlatformChannels::kOpenFile);
    // A platform error comes out of await as a thrown PlatformError.
    EXPECT_THROW(await(OpenFileApp::open(u"/tmp/relatorio.pdf"_s)), PlatformError) << "platform errors reach the caller";
}

TEST(ShareApp, HandsOverFileTextAndAnchorAndNotesADismissedPanel)
{
    FakePlatform platform;
    answerWith(platform, PlatformChannels::kShare, u"dismissed"_s);
    LogCapture log;
    // The anchor rectangle travels as an "origin" map of x, y, width and height.
    await(ShareApp().shareFile(u"/d/glebora.db.backup"_s, u"Backup Glebora"_s, QRectF(10, 20, 300, 40)));
    auto calls = platform.calls(PlatformChannels::kShare);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].method, u"shareFile"_s);
    EXPECT_EQ(calls[0].argument(u"path"_s).toString(), u"/d/glebora.db.backup"_s);
    EXPECT_EQ(calls[0].argument(u"text"_s).toString(), u"Backup Glebora"_s);
    const QVariantMap origin = calls[0].argument(u"origin"_s).toMap();
    EXPECT_EQ(origin.value(u"x"_s).toDouble(), 10);
    EXPECT_EQ(origin.value(u"y"_s).toDouble(), 20);
    EXPECT_EQ(origin.value(u"width"_s).toDouble(), 300);
    EXPECT_EQ(origin.value(u"height"_s).toDouble(), 40);
    EXPECT_EQ(log.count(u"app"_s, u"Did you not like the pictures?"_s), 1);

    answerWith(platform, PlatformChannels::kShare, u"success"_s);
    log.clear();
    await(ShareApp().shareFile(u"/d/r.pdf"_s, u"r"_s));
    calls = platform.calls(PlatformChannels::kShare);
    ASSERT_EQ(calls.size(), 2);
    // Without a rectangle, the "origin" key is left out entirely.
    EXPECT_FALSE(calls[1].arguments.toMap().contains(u"origin"_s));
    EXPECT_EQ(log.count(u"app"_s, u"Did you not like the pictures?"_s), 0);

    failWith(platform, PlatformChannels::kShare);
    EXPECT_THROW(await(ShareApp().shareFile(u"/d/r.pdf"_s, u"r"_s)), PlatformError);
}

TEST(FilePickerApp, OffersOnlyPdfUnlessAnyTypeIsAskedFor)
{
    FakePlatform platform;
    answerWith(platform, PlatformChannels::kFilePicker, QStringList{u"/docs/laudo.pdf"_s});
    EXPECT_EQ(await(FilePickerApp().get()), std::optional<QString>(u"/docs/laudo.pdf"_s));
    EXPECT_EQ(await(FilePickerApp().get(true)), std::optional<QString>(u"/docs/laudo.pdf"_s));
    const auto calls = platform.calls(PlatformChannels::kFilePicker);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].method, u"pickFiles"_s);
    EXPECT_EQ(calls[0].argument(u"allowedExtensions"_s).toStringList(), QStringList{u"pdf"_s});
    EXPECT_FALSE(calls[0].argument(u"allowMultiple"_s).toBool());
    EXPECT_FALSE(calls[1].arguments.toMap().contains(u"allowedExtensions"_s)) << "any file can be chosen";
    EXPECT_FALSE(calls[1].argument(u"allowMultiple"_s).toBool());

    answerWith(platform, PlatformChannels::kFilePicker, QVariant());
    // A null answer from the platform, which is what a cancelled panel sends, gives nullopt.
    EXPECT_EQ(await(FilePickerApp().get(true)), std::nullopt) << "a cancelled panel gives nothing";
}

TEST(ImagePickerApp, GalleryOpensAnImagePanel)
{
    FakePlatform platform;
    answerWith(platform, PlatformChannels::kFileSelector, u"/img/logo.jpg"_s);
    EXPECT_EQ(await(ImagePickerApp::gallery()), std::optional<QString>(u"/img/logo.jpg"_s));
    const auto calls = platform.calls(PlatformChannels::kFileSelector);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].method, u"openFile"_s);
    // The first group lists image extensions and the second is the catch-all "*".
    const QVariantList groups = calls[0].argument(u"acceptedTypeGroups"_s).toList();
    ASSERT_EQ(groups.size(), 2) << "images, then every file";
    EXPECT_EQ(groups[1].toMap().value(u"extensions"_s).toStringList(), QStringList{u"*"_s});
    const QStringList extensions = groups[0].toMap().value(u"extensions"_s).toStringList();
    EXPECT_TRUE(extensions.contains(u"png"_s));
    EXPECT_TRUE(extensions.contains(u"jpg"_s));
    EXPECT_FALSE(extensions.contains(u"pdf"_s));
    // Every kind the panel offers must be readable, or the crop that follows fails.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const QString& extension : extensions)
        EXPECT_TRUE(readable.contains(extension.toLatin1())) << "no image reader for " << extension.toStdString();

    answerWith(platform, PlatformChannels::kFileSelector, QVariant());
    EXPECT_EQ(await(ImagePickerApp::gallery()), std::nullopt);
}

TEST(ImagePickerApp, KeepsReplacesAndRemovesTheOneLogoFile)
{
    FakePlatform platform;
    QTemporaryDir chosen;
    // The logo always lives at logomarca.png in the platform's folder, whether or not it exists
    // yet.
    const QString logo = QDir(platform.folder()).filePath(u"logomarca.png"_s);
    EXPECT_EQ(await(ImagePickerApp::logoPath()), logo);
    EXPECT_FALSE(await(ImagePickerApp::exist()));
    EXPECT_EQ(await(ImagePickerApp::readFile()), std::nullopt);

    await(ImagePickerApp::saveFile(writeFile(chosen.filePath(u"a.png"_s), "first image"), QSize()));
    EXPECT_TRUE(await(ImagePickerApp::exist()));
    EXPECT_EQ(await(ImagePickerApp::readFile()), std::optional<QString>(logo));
    await(ImagePickerApp::saveFile(writeFile(chosen.filePath(u"b.png"_s), "second"), QSize()));
    QFile kept(logo);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("second")) << "the logo is replaced as a whole";

    await(ImagePickerApp::deleteFile());
    EXPECT_FALSE(await(ImagePickerApp::exist()));
    EXPECT_EQ(await(ImagePickerApp::readFile()), std::nullopt);
    // A second delete finds no file and must not throw.
    await(ImagePickerApp::deleteFile()); // nothing to remove: nothing happens

    // A missing source throws AppError and leaves no logo behind.
    EXPECT_THROW(await(ImagePickerApp::saveFile(chosen.filePath(u"missing.png"_s), QSize())), AppError)
        << "file errors reach the caller";
    EXPECT_FALSE(await(ImagePickerApp::exist()));
}

TEST(ScannerApp, TakesTheDocumentFromWhateverShapeTheAnswerHas)
{
    FakePlatform platform;
    QTemporaryDir dir;
    const QString scanned = writeFile(dir.filePath(u"scan 1.pdf"_s), "%PDF-1.4");
    const QString uri = QUrl::fromLocalFile(scanned).toString();
    const QString missing = dir.filePath(u"gone.pdf"_s);
    struct Case {
        const char* name;
        QVariant answer;
        std::optional<QString> expected;
    };
    // A map needs "pdfUri", and a list gives its first URI. The file URI comes back as a local
    // path. A map without the key, an empty list, a null answer and a bare string all give
    // nullopt.
    const Case cases[] = {
        {"map with pdfUri", QVariantMap{{u"pdfUri"_s, uri}}, scanned},
        {"map without pdfUri", QVariantMap{{u"images"_s, uri}}, std::nullopt},
        {"list of URIs", QVariantList{uri, u"file:///other.pdf"_s}, scanned},
        {"empty list", QVariantList{}, std::nullopt},
        {"no answer", QVariant(), std::nullopt},
        {"a plain text", uri, std::nullopt},
    };
    for (const Case& c : cases) {
        answerWith(platform, PlatformChannels::kScanner, c.answer);
        EXPECT_EQ(await(ScannerApp().scanCamera()), c.expected) << c.name;
    }
    EXPECT_EQ(platform.calls(PlatformChannels::kScanner).first().method, u"scan"_s);

    LogCapture log;
    // A pdfUri that points to a missing file gives nullopt and logs "Arquivo não existe: " with
    // the path.
    answerWith(platform, PlatformChannels::kScanner, QVariantMap{{u"pdfUri"_s, QUrl::fromLocalFile(missing).toString()}});
    EXPECT_EQ(await(ScannerApp().scanCamera()), std::nullopt);
    EXPECT_EQ(log.count(u"app"_s, u"Arquivo não existe: "_s + missing), 1);

    log.clear();
    answerWith(platform, PlatformChannels::kScanner, QVariantList{uri});
    EXPECT_EQ(await(ScannerApp().scanCamera()), std::optional<QString>(scanned));
    EXPECT_EQ(log.count(u"app"_s, u"Arquivo existe: "_s + scanned), 1);

    log.clear();
    // A platform error is logged, never thrown. With the failing handler still in place,
    // isAvailable gives false too.
    failWith(platform, PlatformChannels::kScanner);
    EXPECT_EQ(await(ScannerApp().scanCamera()), std::nullopt) << "never fails towards the caller";
    EXPECT_EQ(log.count(u"app"_s, u"Erro ao extrair dados da imagem"_s), 1);
    EXPECT_FALSE(await(ScannerApp().isAvailable()));

    answerWith(platform, PlatformChannels::kScanner, false);
    EXPECT_FALSE(await(ScannerApp().isAvailable()));
    // With no handler on the channel at all, scanCamera still gives nullopt.
    platform.removeHandler(PlatformChannels::kScanner);
    EXPECT_EQ(await(ScannerApp().scanCamera()), std::nullopt) << "no scanner on the platform";
}

TEST(UrlLaunchApp, MessageAndTermStayWholeValuesOfTheirParameters)
{
    FakePlatform platform;
    const QString message = u"Olá, preciso de ajuda & mais: 50% + 1 = ?"_s;
    // whatsApp does not wait, so callsWhenThere lets the call reach the fake platform first.
    UrlLaunchApp::instance().whatsApp(message);
    auto calls = callsWhenThere(platform, PlatformChannels::kUrlLauncher, 1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].method, u"launch"_s);
    const QUrl link(calls[0].argument(u"url"_s).toString());
    EXPECT_EQ(link.scheme(), u"whatsapp"_s);
    EXPECT_EQ(link.host(), u"send"_s);
    const QUrlQuery query(link);
    // The phone is compared fully encoded, and the text decoded. The &, %, + and = in the message
    // must be escaped, or the query would split into more than two items.
    EXPECT_EQ(query.queryItemValue(u"phone"_s, QUrl::FullyEncoded), UrlLaunchApp::instance().supportPhone());
    EXPECT_EQ(query.queryItemValue(u"text"_s, QUrl::FullyDecoded), message);
    EXPECT_EQ(query.queryItems().size(), 2) << "the & of the message did not split it";

    // The search link has path /search and a single q item, even though the term contains "&".
    UrlLaunchApp::instance().searchWeb(u"glifosato & 2,4-D"_s);
    calls = callsWhenThere(platform, PlatformChannels::kUrlLauncher, 2);
    ASSERT_EQ(calls.size(), 2);
    const QUrl search(calls[1].argument(u"url"_s).toString());
    EXPECT_EQ(search.path(), u"/search"_s);
    EXPECT_EQ(QUrlQuery(search).queryItemValue(u"q"_s, QUrl::FullyDecoded), u"glifosato & 2,4-D"_s);
    EXPECT_EQ(QUrlQuery(search).queryItems().size(), 1);
}

TEST(UrlLaunchApp, ALinkThatCannotBeParsedIsLoggedAndNotOpened)
{
    FakePlatform platform;
    // The environment variable replaces the search base. The space in the host makes the link
    // invalid, so it is logged and never sent. The variable is unset only after the events are
    // pumped, so the search reads it first.
    qputenv("GLEBORA_WEB_SEARCH_URL", "http://exa mple.com/search?q=");
    LogCapture log;
    UrlLaunchApp::instance().searchWeb(u"x"_s);
    pumpEvents(30);
    qunsetenv("GLEBORA_WEB_SEARCH_URL");
    EXPECT_TRUE(platform.calls(PlatformChannels::kUrlLauncher).isEmpty());
    EXPECT_EQ(log.count(u"app"_s, u"Invalid link"_s), 1);

    // A platform that fails is only logged too.
    failWith(platform, PlatformChannels::kUrlLauncher);
    log.clear();
    UrlLaunchApp::instance().whatsApp(u"oi"_s);
    EXPECT_TRUE(waitUntil([&] { return log.count(u"app"_s, u"it broke"_s) > 0; }));
    EXPECT_EQ(log.count(u"app"_s, u"it broke"_s), 1);
}

// Every panel opens in the documents folder on a first run, then where the
// last one left off; a remembered folder that has gone counts as none.
TEST(FilePanels, OpenInDocumentsThenInTheLastFolderUsed)
{
    FakePlatform platform;
    QTemporaryDir first;
    QTemporaryDir second;
    const QString gone = first.filePath(u"removed"_s);
    struct Case {
        std::optional<QString> stored;
        QString expected;
    };
    // No stored LAST_FOLDER, an empty one or a folder that has gone all give the documents folder,
    // and an existing folder is used as stored.
    const QList<Case> cases{
        {std::nullopt, FilePanels::documentsFolder()},
        {u""_s, FilePanels::documentsFolder()},
        {gone, FilePanels::documentsFolder()},
        {first.path(), first.path()},
    };
    for (const Case& c : cases) {
        platform.preferences.clear();
        if (c.stored)
            platform.preferences.insert(u"LAST_FOLDER"_s, *c.stored);
        EXPECT_EQ(await(FilePanels::startFolder()), c.expected) << c.stored.value_or(u"(none)"_s).toStdString();
    }

    // The panels of the three wrappers pass it on, and keep the folder of what was chosen or saved.
    platform.preferences.clear();
    answerWith(platform, PlatformChannels::kFilePicker, QStringList{first.filePath(u"copia.backup"_s)});
    // The Backup kind filters on "backup" and then "*". With the preferences cleared, the panel
    // starts in documents, and the picked file's folder becomes LAST_FOLDER.
    EXPECT_TRUE(await(FilePickerApp().get(true, FilePanels::Kind::Backup)).has_value());
    auto picks = platform.calls(PlatformChannels::kFilePicker);
    EXPECT_EQ(picks.last().argument(u"initialDirectory"_s).toString(), FilePanels::documentsFolder());
    const QVariantList filters = picks.last().argument(u"filters"_s).toList();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].toMap().value(u"extensions"_s).toStringList(), QStringList{u"backup"_s});
    EXPECT_EQ(filters[1].toMap().value(u"extensions"_s).toStringList(), QStringList{u"*"_s});
    EXPECT_EQ(platform.preferences.value(u"LAST_FOLDER"_s), first.path());
    {
        // Filters carry names in the language in force.
        TestLocale english(u"en"_s);
        // TestLocale installs English for this block only, so the labels come from that catalogue.
        const QVariantList named = FilePanels::filters(FilePanels::Kind::Pdf, true);
        const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
        EXPECT_EQ(named[0].toMap().value(u"label"_s).toString(), texts.arquivoFiltroPdf());
        EXPECT_EQ(named[1].toMap().value(u"label"_s).toString(), texts.arquivoFiltroTodos());
        EXPECT_EQ(texts.arquivoFiltroTodos(), u"All files"_s);
    }

    answerWith(platform, PlatformChannels::kFileSelector, second.filePath(u"logo.png"_s));
    // The gallery starts where the backup pick left off (first) and then stores the folder of the
    // chosen logo (second).
    await(ImagePickerApp::gallery());
    EXPECT_EQ(platform.calls(PlatformChannels::kFileSelector).last().argument(u"initialDirectory"_s).toString(), first.path());
    EXPECT_EQ(platform.preferences.value(u"LAST_FOLDER"_s), second.path());

    // The share answer is a map, and its "path" names where the file was saved. That folder, not
    // the source's, becomes LAST_FOLDER.
    QVariantMap saved;
    saved.insert(u"status"_s, u"success"_s);
    saved.insert(u"path"_s, first.filePath(u"relatorio.pdf"_s));
    answerWith(platform, PlatformChannels::kShare, saved);
    await(ShareApp().shareFile(u"/tmp/relatorio.pdf"_s, u"r"_s));
    const MethodCall share = platform.calls(PlatformChannels::kShare).last();
    EXPECT_EQ(share.argument(u"initialDirectory"_s).toString(), second.path());
    EXPECT_EQ(share.argument(u"filters"_s).toList().value(0).toMap().value(u"extensions"_s).toStringList(), QStringList{u"pdf"_s});
    EXPECT_EQ(platform.preferences.value(u"LAST_FOLDER"_s), first.path());

    // A cancelled panel changes nothing.
    answerWith(platform, PlatformChannels::kFilePicker, QVariant());
    // A cancelled pick leaves LAST_FOLDER as it was.
    EXPECT_FALSE(await(FilePickerApp().get()).has_value());
    EXPECT_EQ(platform.preferences.value(u"LAST_FOLDER"_s), first.path());
}

// A link that could not be opened reaches the listener with its address, so
// the window can say so; one that opened does not.
TEST(UrlLaunchApp, ALinkThatCouldNotBeOpenedIsToldWithItsAddress)
{
    FakePlatform platform;
    QStringList told;
    // The listener collects each link it is told about, so each case can compare the list.
    UrlLaunchApp::instance().setFailureListener([&told](const QString& link) { told << link; });
    struct Case {
        std::function<void()> platformAnswer;
        bool fails;
    };
    // A true answer tells nothing; a false answer or a platform error tells the link.
    const QList<Case> cases{
        {[&] { answerWith(platform, PlatformChannels::kUrlLauncher, true); }, false},
        {[&] { answerWith(platform, PlatformChannels::kUrlLauncher, false); }, true},
        {[&] { failWith(platform, PlatformChannels::kUrlLauncher); }, true},
    };
    for (const Case& c : cases) {
        told.clear();
        c.platformAnswer();
        // The call count is taken first so that the wait below is for this case's own call.
        const qsizetype before = platform.calls(PlatformChannels::kUrlLauncher).size();
        UrlLaunchApp::instance().openUrl(u"https://example.com/baixar"_s);
        waitUntil([&] { return platform.calls(PlatformChannels::kUrlLauncher).size() > before; });
        pumpEvents(20);
        EXPECT_EQ(told, c.fails ? QStringList{u"https://example.com/baixar"_s} : QStringList{});
    }
    told.clear();
    // A link that cannot be built is passed to the listener as given.
    UrlLaunchApp::instance().openUrl(u"exa mple"_s);
    pumpEvents(30);
    EXPECT_EQ(told, QStringList{u"exa mple"_s}) << "a link that cannot be built is told too";
    // The singleton would otherwise keep a lambda that refers to told after this test ends.
    UrlLaunchApp::instance().setFailureListener({});
}
