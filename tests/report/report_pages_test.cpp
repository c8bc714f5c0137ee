// The report preview page and the report settings page as a person uses them.

#include "common/image_picker_app.h"
#include "common/platform_channels.h"
#include "common/text_editing_controller.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/profissional_repository.h"
#include "farm/relatorio_analise.h"
#include "farm/ui/config_relatorio_check.h"
#include "farm/ui/config_relatorio_controller.h"
#include "farm/ui/config_relatorio_page.h"
#include "kit/app_bar_app.h"
#include "liming/ui/pdf_view.h"
#include "report/report_blocks.h"
#include "report/report_document.h"
#include "report/report_output.h"
#include "report/ui/report_preview_page.h"
#include "common/app_error.h"
#include "kit/app_extras.h"
#include "kit/input_text.h"
#include "kit/save_button.h"

#include <QLabel>
#include <QPushButton>

#include "analise_amostra.h"
#include "kit/kit_fixture.h"
#include "kit/snack_bar_app.h"
#include "support/busy_pool.h"
#include "support/image_fixtures.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using engine::MethodCall;
using engine::MethodResult;

namespace {

// Wraps a value in a coroutine that returns it at once, the form that the page's generators,
// gallery and crop services take.
QCoro::Task<std::optional<QString>> answer(std::optional<QString> value) { co_return value; }

class ReportPagesTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // The temporary database is opened before any test reads the profile repository.
        temp.open();
        // Share, open-file and printing calls all succeed with "done", so each button's action
        // completes and is recorded in platform.calls.
        for (const char* channel : {PlatformChannels::kShare, PlatformChannels::kOpenFile, PlatformChannels::kPrinting})
            platform.setHandler(channel, [](const MethodCall&, MethodResult result) { result.success(u"done"_s); });
    }

    // A small two-page PDF in the platform's folder.
    QString samplePdf()
    {
        // An explicit newPage gives the preview a known page count of 2.
        ReportDocument doc(ReportPageFormat::a4(40));
        doc.setTitle(u"Amostra"_s);
        doc.add(ReportBlocks::paragraph(u"Primeira página"_s, 14));
        doc.newPage();
        doc.add(ReportBlocks::paragraph(u"Segunda página"_s, 14));
        // The file is saved in the platform's folder; the returned path is what every action must
        // pass on.
        return ReportOutput::saveInto(platform.folder(), u"amostra.pdf"_s, doc.toPdf());
    }

    template<typename P>
    P* push(P* page)
    {
        // The task that Nav::push returns is kept in the fixture, so it outlives this call; 150 ms
        // of events let the page appear.
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    FakePlatform platform;
    TempDatabase temp;
    // The member starts as an already finished task with no result, so pushed holds a task even
    // before the first push.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(ReportPagesTest, PreviewShowsTheReportOnceAndOffersItsActions)
{
    const QString pdf = samplePdf();
    // Counts calls to the generator, since the preview must write the report once however often it
    // is shown or resized.
    int generated = 0;
    auto* page = push(new ReportPreviewPage(
        [&]() -> QCoro::Task<std::optional<QString>> {
            ++generated;
            return answer(pdf);
        },
        [] { return t().pdfShareRelatorioCalagem(); }));
    // The action bar and page count are checked only once the page reports ready.
    ASSERT_TRUE(waitUntil([&] { return page->isReady(); }));
    EXPECT_TRUE(page->actionBar()->isVisible());
    EXPECT_EQ(page->pageCount(), 2);
    // A resize or a second showing does not write the report again.
    window->resize(900, 650);
    page->hide();
    page->show();
    pumpEvents(50);
    EXPECT_EQ(generated, 1);

    struct Case {
        QToolButton* button;
        const char* channel;
        const char* method;
    };
    // Each of the three buttons must call its own channel and method with the same PDF path.
    for (const Case& c : {Case{page->shareButton(), PlatformChannels::kShare, "shareFile"},
                          Case{page->openButton(), PlatformChannels::kOpenFile, "open"},
                          Case{page->printButton(), PlatformChannels::kPrinting, "printPdf"}}) {
        c.button->click();
        ASSERT_TRUE(waitUntil([&] { return !platform.calls(c.channel).isEmpty(); })) << c.channel;
        const MethodCall call = platform.calls(c.channel).last();
        EXPECT_EQ(call.method, QString::fromLatin1(c.method));
        EXPECT_EQ(call.argument(u"path"_s).toString(), pdf);
    }
    // The share text comes from the title function passed to the page, here the Portuguese one.
    EXPECT_EQ(platform.calls(PlatformChannels::kShare).last().argument(u"text"_s).toString(), u"Relatório Calagem"_s);
    window->resize(1000, 700);
    pumpEvents(100);
    saveShot(window, u"report_preview_pt.png"_s);
}

TEST_F(ReportPagesTest, PreviewWithoutAFileOrWithAFailureStaysOnItsIndicator)
{
    struct Case {
        const char* name;
        std::function<QCoro::Task<std::optional<QString>>()> generate;
        bool failureShown;
    };
    // This file is named .pdf, but its bytes are not a PDF.
    const QString notPdf = QDir(platform.folder()).filePath(u"texto.pdf"_s);
    QFile f(notPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    // An empty answer keeps the spinner. A file that cannot be read and a thrown error both show
    // the failure message.
    const QList<Case> cases{
        {"no file", [] { return answer(std::nullopt); }, false},
        {"not a PDF", [notPdf] { return answer(notPdf); }, true},
        {"generation fails", []() -> QCoro::Task<std::optional<QString>> {
             // The co_return makes the lambda a coroutine, so the throw is carried inside the
             // returned task and raised when the page awaits it, not when the generator is called.
             throw AppError(u"disco cheio"_s);
             co_return std::nullopt;
         }, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh page, popped at the end so that the next push starts from the
        // same stack.
        auto* page = push(new ReportPreviewPage(c.generate, [] { return QString(); }));
        pumpEvents(200);
        EXPECT_FALSE(page->isReady()) << c.name;
        EXPECT_FALSE(page->actionBar()->isVisible()) << c.name;
        EXPECT_TRUE(page->file().isEmpty()) << c.name;
        // A failure says so in place of the spinner; without a file the spinner stays.
        EXPECT_EQ(page->hasFailed(), c.failureShown) << c.name;
        EXPECT_EQ(page->failureMessage()->isVisible(), c.failureShown) << c.name;
        if (c.failureShown)
            EXPECT_EQ(page->failureMessage()->findChild<QLabel*>()->text(), u"Não foi possível gerar o relatório."_s);
        Nav::pop(page);
        pumpEvents(150);
    }
}

TEST_F(ReportPagesTest, PreviewOfTheAnalysisReportInEnglish)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    // Installed on the window, the English strings apply to the page pushed next.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    const AnaliseApi a = analiseCompleta();
    // Generates the real analysis report from a complete sample, with up to 20 seconds allowed for
    // it.
    auto* page = push(new ReportPreviewPage(
        [a]() -> QCoro::Task<std::optional<QString>> { co_return co_await RelatorioAnalise::gerar(a); },
        [] { return t().pdfShareRelatorioCalagem(); }));
    ASSERT_TRUE(waitUntil([&] { return page->isReady(); }, 20000));
    pumpEvents(300);
    saveShot(window, u"report_preview_en.png"_s);
}

TEST_F(ReportPagesTest, LimingPreviewWritesTheReportEachOpeningAndSharesInTheLanguage)
{
    struct Case {
        const char* language;
        QString file;
        QString share;
    };
    for (const Case& c : {Case{"pt", u"recomendacao_calagem - Talhão 7"_s, u"Relatório Calagem"_s},
                          Case{"en", u"liming_recommendation - Talhão 7"_s, u"Liming Report"_s}}) {
        // Portuguese is in force from the start, so only the English case installs a localisation;
        // the share text and file name then follow it.
        if (QString::fromLatin1(c.language) == u"en"_s)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        PdfCalagem::Entrada entrada;
        entrada.analise = analiseCompleta();
        entrada.metodo = t().tipoCalagemSMP();
        entrada.doseCalcitico = 1500;
        // The second opening gets " (2)" because saveInto never replaces the first file, for
        // example "recomendacao_calagem - Talhão 7 (2).pdf".
        for (int opening = 0; opening < 2; ++opening) {
            auto* page = push(PdfView::create(entrada));
            ASSERT_TRUE(waitUntil([&] { return page->isReady(); }, 20000)) << c.language;
            // Each opening writes a report of its own.
            EXPECT_EQ(QFileInfo(page->file()).fileName(),
                      c.file + (opening ? u" (2).pdf"_s : u".pdf"_s));
            EXPECT_EQ(page->pageCount(), 2);
            // Counting share calls before the click lets the wait below detect the new call even
            // though earlier ones are recorded.
            const qsizetype before = platform.calls(PlatformChannels::kShare).size();
            page->shareButton()->click();
            ASSERT_TRUE(waitUntil([&] { return platform.calls(PlatformChannels::kShare).size() > before; }));
            EXPECT_EQ(platform.calls(PlatformChannels::kShare).last().argument(u"text"_s).toString(), c.share);
            // A screenshot is taken only on the second opening and only when a shots folder is
            // set.
            if (opening == 1 && !shotsDir().isEmpty()) {
                window->resize(1000, 700);
                pumpEvents(300);
                saveShot(window, u"liming_preview_"_s + QString::fromLatin1(c.language) + u".png"_s);
            }
            Nav::pop(page);
            pumpEvents(150);
        }
    }
}

TEST_F(ReportPagesTest, PreviewThatStartsAtOnceGeneratesBeforeItIsShown)
{
    const QString pdf = samplePdf();
    int generated = 0;
    // The page is not pushed yet; with Start::atOnce it generates without being shown, which the
    // wait below proves.
    auto* page = new ReportPreviewPage(
        [&]() -> QCoro::Task<std::optional<QString>> {
            ++generated;
            return answer(pdf);
        },
        [] { return QString(); }, ReportPreviewPage::Start::atOnce);
    ASSERT_TRUE(waitUntil([&] { return page->isReady(); }));
    EXPECT_EQ(generated, 1);
    push(page);
    // Showing a page that is already ready does not generate again.
    EXPECT_EQ(generated, 1);
    Nav::pop(page);
    pumpEvents(100);
}

// The viewer lives in a library of its own: when it is missing or damaged (a
// broken installation) the page says so in the person's language, writes no
// report and offers nothing to share or print.
TEST_F(ReportPagesTest, PreviewWithoutTheViewerLibrarySaysSo)
{
    // A file with the library's name holds plain text, so loading it fails as a damaged library
    // would.
    const QString damaged = QDir(platform.folder()).filePath(u"libAppExtras.so"_s);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    f.close();
    // Resets the library choice on every exit from the test, including an ASSERT's early return,
    // so later tests load the usual library.
    struct Restore {
        ~Restore() { AppExtras::useLibrary({}); }
    } restore;
    struct Case {
        const char* name;
        QString library;
        bool english;
        QString text;
    };
    // The missing case stays in Portuguese and the damaged case installs English first, so the
    // message must follow the language.
    const QList<Case> cases{
        {"missing", QDir(platform.folder()).filePath(u"nowhere/libAppExtras.so"_s), false,
         u"Não foi possível gerar o relatório."_s},
        {"damaged", damaged, true, u"The report could not be generated."_s},
    };
    // The count is shared across cases: the generator must never run when the viewer cannot load.
    int generated = 0;
    for (const Case& c : cases) {
        AppExtras::useLibrary(c.library);
        if (c.english)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto* page = push(new ReportPreviewPage(
            [&]() -> QCoro::Task<std::optional<QString>> {
                ++generated;
                return answer(samplePdf());
            },
            [] { return QString(); }));
        ASSERT_TRUE(waitUntil([&] { return page->hasFailed(); })) << c.name;
        EXPECT_TRUE(page->failureMessage()->isVisible()) << c.name;
        EXPECT_EQ(page->failureMessage()->findChild<QLabel*>(u"reportFailureText"_s)->text(), c.text) << c.name;
        // No viewer widget is made, and no pages are counted.
        EXPECT_EQ(page->view(), nullptr) << c.name;
        EXPECT_FALSE(page->isReady()) << c.name;
        EXPECT_EQ(page->pageCount(), 0) << c.name;
        // Print is clicked anyway; without a report it must reach no platform channel.
        page->printButton()->click();
        pumpEvents(50);
        EXPECT_TRUE(platform.calls(PlatformChannels::kPrinting).isEmpty()) << c.name;
        Nav::pop(page);
        pumpEvents(100);
    }
    EXPECT_EQ(generated, 0);
}

// The profile record and its repository.
TEST_F(ReportPagesTest, ProfileRowDefaultsAndRoundTrip)
{
    // A fresh database holds row 1: notice on, customisation off.
    const ProfissionalApi fresh = ProfissionalRepository().selectById();
    EXPECT_EQ(fresh.id, 1);
    EXPECT_FALSE(fresh.personalizarRelatorio);
    EXPECT_TRUE(fresh.exibirAviso);
    EXPECT_FALSE(fresh.exibirAssinatura);

    // Without the row each read is the default with a new uuid, until a save writes row 1.
    SqlService::execute(u"DELETE FROM tb_profissional"_s);
    const ProfissionalApi a = ProfissionalRepository().selectById();
    const ProfissionalApi b = ProfissionalRepository().selectById();
    // Each fallback read makes a new uuid, so two reads differ; 36 is the length of a uuid written
    // with hyphens.
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_EQ(a.uuid.size(), 36);
    EXPECT_EQ(a.id, 1);
    EXPECT_FALSE(a.personalizarRelatorio);
    EXPECT_TRUE(a.exibirAviso);
    EXPECT_TRUE(a.nome.isNull());
    // Saving the fallback record writes row 1, after which reads return the saved uuid.
    ProfissionalRepository().insert(a);
    EXPECT_EQ(SqlService::select(u"SELECT COUNT(*) AS n FROM tb_profissional WHERE id = 1"_s).first().value(u"n"_s).toInt(), 1);
    EXPECT_EQ(ProfissionalRepository().selectById().uuid, a.uuid);

    // Company, tax number and the signature flag are written back as read.
    SqlService::execute(u"UPDATE tb_profissional SET nomeEmpresa = 'Agro Ltda', cnpj = '12.345.678/0001-90', "
                        "exibirAssinatura = 1, personalizarRelatorio = 7 WHERE id = 1"_s);
    ProfissionalApi read = ProfissionalRepository().selectById();
    EXPECT_FALSE(read.personalizarRelatorio); // only 1 is on
    read.nome = u"Maria"_s;
    // Only the name is changed before saving; the columns set in SQL above must come back from the
    // row as they were.
    const ProfissionalApi saved = ProfissionalRepository().insert(read);
    EXPECT_EQ(saved.id, 1);
    const QVariantMap row = SqlService::select(u"SELECT * FROM tb_profissional"_s).first();
    EXPECT_EQ(row.value(u"nomeEmpresa"_s).toString(), u"Agro Ltda"_s);
    EXPECT_EQ(row.value(u"cnpj"_s).toString(), u"12.345.678/0001-90"_s);
    EXPECT_EQ(row.value(u"exibirAssinatura"_s).toLongLong(), 1);
    EXPECT_EQ(row.value(u"nome"_s).toString(), u"Maria"_s);
    // The save also fills data_alteracao.
    EXPECT_FALSE(row.value(u"data_alteracao"_s).toString().isEmpty());
}

namespace {

// An image file to choose, of a size that tells it apart.
QString imageFile(const QString& folder, const QString& name, int w, int h)
{
    // Every file gets the same fill colour, so only its size tells it apart.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

} // namespace

TEST_F(ReportPagesTest, SettingsLogoPickCropCancelAndDelete)
{
    const QString chosen = imageFile(platform.folder(), u"escolhida.png"_s, 80, 40);
    const QString cropped = imageFile(platform.folder(), u"recortada.png"_s, 30, 30);
    // Both answers are captured by reference below, so changing them between picks changes what
    // the services answer next.
    std::optional<QString> galleryAnswer = chosen;
    std::optional<QString> cropAnswer;
    ConfigRelatorioController::Services services;
    services.gallery = [&] { return answer(galleryAnswer); };
    services.crop = [&](QWidget*, QString) { return answer(cropAnswer); };
    auto* page = push(new ConfigRelatorioPage(nullptr, services));
    ConfigRelatorioController* c = page->controller();
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    // Reads the size of the stored logo file to tell which image was kept.
    const auto logoSize = [&] { return QImage(*c->logomarca()).size(); };

    // A cancelled crop keeps the uncropped image.
    await(c->pickImage(page));
    ASSERT_TRUE(c->logomarca());
    EXPECT_EQ(logoSize(), QSize(80, 40));
    // A completed crop stores the cropped image.
    cropAnswer = cropped;
    await(c->pickImage(page));
    EXPECT_EQ(logoSize(), QSize(30, 30));
    // Closing the chooser without a choice keeps the stored logo.
    galleryAnswer.reset();
    await(c->pickImage(page));
    ASSERT_TRUE(c->logomarca());
    EXPECT_EQ(logoSize(), QSize(30, 30));

    // Deleting the logo drops the edits not saved.
    c->setPersonalizarRelatorio();
    c->setNome(u"Nome não salvo"_s);
    c->nome()->setText(u"Nome não salvo"_s);
    await(c->deleteImage(page));
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    EXPECT_FALSE(c->logomarca());
    // The stored file is gone as well, not only the controller's path.
    EXPECT_FALSE(await(ImagePickerApp::exist()));
    EXPECT_FALSE(c->profissional().personalizarRelatorio);
    EXPECT_TRUE(c->profissional().nome.isEmpty());
    EXPECT_TRUE(c->nome()->text().isEmpty());
}

// A logo of 7000 × 3500 pixels is decoded on a worker at the frame's size:
// the page takes typing meanwhile, then shows it. A logo that cannot be read
// shows the icon and says so.
TEST_F(ReportPagesTest, SettingsDecodeTheLogoOnAWorker)
{
    QTemporaryDir dir;
    // Writes raw bytes to a file in the temporary folder and returns the file's path.
    const auto stored = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString large = stored(u"grande.png"_s, ImageFixtures::hugePng(7000, 3500));
    const QString damaged = stored(u"estragada.png"_s, "não é imagem");
    // The large image becomes the stored logo and customisation is turned on, so the page loads
    // the logo on opening.
    await(ImagePickerApp::saveFile(large, QSize()));
    ProfissionalApi p = ProfissionalRepository().selectById();
    p.personalizarRelatorio = true;
    ProfissionalRepository().insert(p);

    std::optional<QString> galleryAnswer;
    ConfigRelatorioController::Services services;
    services.gallery = [&] { return answer(galleryAnswer); };
    services.crop = [](QWidget*, QString) { return answer(std::nullopt); };
    // Created before the page opens, the pool keeps every worker busy until it is reset, so the
    // decode must wait.
    auto pool = std::make_unique<BusyPool>();
    auto* page = push(new ConfigRelatorioPage(nullptr, services));
    ConfigRelatorioController* c = page->controller();
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    const auto frame = [&] { return page->content()->findChild<QLabel*>(u"configRelatorioLogo"_s); };
    ASSERT_TRUE(frame());
    // The frame is still blank because the decode waits for a worker instead of running on the UI
    // thread.
    EXPECT_TRUE(frame()->pixmap().isNull()) << "decoded while every worker was busy: on the UI thread";
    auto* nome = page->content()->findChild<InputText*>(u"configRelatorioNome"_s);
    ASSERT_TRUE(nome);
    // Typing reaches the record while the decode waits, showing that the UI thread is free.
    QTest::keyClicks(nome->lineEdit(), u"Ana"_s);
    EXPECT_EQ(c->profissional().nome, u"Ana"_s);

    // Freeing the workers lets the decode run; up to 30 seconds are allowed.
    pool.reset();
    ASSERT_TRUE(waitUntil([&] { return !frame()->pixmap().isNull(); }, 30000));
    // The picture fills the frame less four pixels. A 7000 by 3500 logo keeps its 2:1 shape, so an
    // inner width of 200 gives 200 by 100.
    const int inner = frame()->width() - 4;
    EXPECT_EQ(frame()->pixmap().deviceIndependentSize().toSize(), QSize(inner, inner / 2));
    // The name typed before the decode survives it.
    EXPECT_EQ(c->profissional().nome, u"Ana"_s);
    saveShot(window, u"config_relatorio_logo_grande.png"_s);

    // A stored logo damaged since (a picked one that is no picture is refused).
    await(ImagePickerApp::saveFile(damaged, QSize()));
    await(c->initController());
    ASSERT_TRUE(waitUntil([&] { return SnackBarApp::current(window) != nullptr; }));
    EXPECT_EQ(SnackBarApp::current(window)->text(),
              u"Não foi possível ler a logomarca salva; os relatórios usam o ícone do aplicativo."_s);
    // The icon, square, in its place.
    EXPECT_EQ(frame()->pixmap().deviceIndependentSize().toSize(), QSize(inner, inner));
}

namespace {

// Keeps every file this process writes under `bytes` while it lives: a write
// past it fails as a full or refused disk would, without touching the disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error the code under test
    // can report, instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes; the old limits are kept for the destructor.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the old signal action, so no write between the two steps
        // can raise SIGXFSZ while its default action is back.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    // Holds the limits in force before construction.
    rlimit m_old{};
    // Holds the SIGXFSZ action in force before construction, put back on destruction.
    void (*m_signal)(int) = nullptr;
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing logo compares as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A logo of 3000 × 1500 (the crop cancelled, so the whole picture is kept) is
// stored on a worker behind the page's busy layer, which the page cannot be
// left by, and no larger than the largest box a report draws it in: 150 pt
// at 300 ppi, 625 pixels.
TEST_F(ReportPagesTest, SettingsStoreTheLogoOnAWorkerNoLargerThanAReportDrawsIt)
{
    const QString chosen = QDir(platform.folder()).filePath(u"grande.png"_s);
    {
        // The inner scope closes the file before the page reads the picture.
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ImageFixtures::hugePng(3000, 1500));
    }
    ConfigRelatorioController::Services services;
    services.gallery = [chosen] { return answer(chosen); };
    services.crop = [](QWidget*, QString) { return answer(std::nullopt); };
    auto* page = push(new ConfigRelatorioPage(nullptr, services));
    QPointer<ConfigRelatorioPage> alive(page);
    ConfigRelatorioController* c = page->controller();
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    {
        // All workers stay busy until the release below, so storing the logo must wait.
        BusyPool pool;
        QCoro::Task<> picking = c->pickImage(page);
        pumpEvents(50);
        // The busy layer is up while the store waits.
        EXPECT_TRUE(page->isLoading()) << "no busy layer while the logo is stored";
        saveShot(window, u"config_relatorio_guardando_logo.png"_s);
        EXPECT_FALSE(await(ImagePickerApp::exist())) << "stored while every worker was busy: on the UI thread";
        // Escape is pressed while the page is busy; the QPointer then shows the page was not
        // closed.
        QTest::keyClick(window, Qt::Key_Escape);
        pumpEvents(20);
        EXPECT_TRUE(alive) << "left half-way";
        // Releasing the workers lets the store finish and the busy layer go.
        pool.release();
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, 30000));
    }
    ASSERT_TRUE(c->logomarca());
    // 625 is 150 pt at 300 ppi, that is 150 / 72 × 300. The 3000 by 1500 picture scaled to a width
    // of 625 is 312.5 high, stored as 312.
    EXPECT_EQ(QImageReader(*c->logomarca()).size(), QSize(625, 312));
}

// The page goes (every page replaced) while the logo waits for a worker: the
// pick completes without it and the logo is stored all the same.
TEST_F(ReportPagesTest, SettingsPageGoneWhileTheLogoIsStored)
{
    const QString chosen = imageFile(platform.folder(), u"escolhida.png"_s, 900, 300);
    ConfigRelatorioController::Services services;
    services.gallery = [chosen] { return answer(chosen); };
    services.crop = [](QWidget*, QString) { return answer(std::nullopt); };
    auto* page = push(new ConfigRelatorioPage(nullptr, services));
    QPointer<ConfigRelatorioPage> alive(page);
    ASSERT_TRUE(waitUntil([&] { return !page->controller()->loading(); }));
    // Held outside the block, the task lives on after the page is destroyed.
    std::optional<QCoro::Task<>> picking;
    {
        BusyPool pool;
        picking.emplace(page->controller()->pickImage(page));
        pumpEvents(20);
        // Every page is replaced while the store waits, which destroys the settings page.
        Nav::pushRemoveAll(page, new QWidget);
        // The page is gone before the pool is released at the end of the block.
        ASSERT_TRUE(waitUntil([&] { return !alive; }));
    }
    ASSERT_TRUE(waitUntil([&] { return picking->isReady(); }, 30000));
    // With no page left to ask, the logo is read from storage.
    const std::optional<QString> logo = await(ImagePickerApp::readFile());
    ASSERT_TRUE(logo);
    // 900 by 300 scaled to a width of 625 gives 625 × 300 / 900 ≈ 208.3, stored as 208.
    EXPECT_EQ(QImageReader(*logo).size(), QSize(625, 208));
}

// A picture that cannot be used and a logo that cannot be written each say so
// in the person's language, and the previous logo stays as it was.
TEST_F(ReportPagesTest, SettingsLogoFailuresSaySoAndKeepThePreviousLogo)
{
    // A small valid logo whose bytes must survive each failure.
    const QString previous = imageFile(platform.folder(), u"anterior.png"_s, 16, 12);
    const QString notAPicture = QDir(platform.folder()).filePath(u"texto.png"_s);
    {
        QFile f(notAPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // A photograph-like picture, far larger on disk than the limit below.
    QImage noisy(300, 300, QImage::Format_RGB32);
    // Each channel mixes x and y under a different modulus, so neighbouring pixels differ.
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 241, (x + y * 31) % 239));
    const QString photo = QDir(platform.folder()).filePath(u"foto.png"_s);
    ASSERT_TRUE(noisy.save(photo));

    struct Case {
        const char* name;
        QString chosen;
        bool writeFails;
        QString message;
    };
    const QList<Case> cases{
        {"not a picture", notAPicture, false, u"Não foi possível usar a imagem escolhida."_s},
        {"the logo cannot be written", photo, true,
         u"Não foi possível gravar a alteração. Nada foi alterado; tente novamente."_s},
    };
    for (const Case& k : cases) {
        // Each case stores the previous logo again first and keeps its bytes to compare
        // afterwards.
        await(ImagePickerApp::saveFile(previous, QSize()));
        const QString logo = *await(ImagePickerApp::readFile());
        const QByteArray before = fileBytes(logo);
        ConfigRelatorioController::Services services;
        const QString chosen = k.chosen;
        services.gallery = [chosen] { return answer(chosen); };
        services.crop = [](QWidget*, QString) { return answer(std::nullopt); };
        auto* page = push(new ConfigRelatorioPage(nullptr, services));
        ConfigRelatorioController* c = page->controller();
        ASSERT_TRUE(waitUntil([&] { return !c->loading(); })) << k.name;
        {
            // The limit of 16 × 1024 = 16384 bytes covers only the pick and ends with the block,
            // before the file checks read anything.
            std::optional<FileSizeLimit> limit;
            if (k.writeFails)
                limit.emplace(16 * 1024);
            await(c->pickImage(page));
        }
        ASSERT_TRUE(waitUntil([&] { return SnackBarApp::current(window) != nullptr; })) << k.name;
        EXPECT_EQ(SnackBarApp::current(window)->text(), k.message) << k.name;
        EXPECT_EQ(fileBytes(logo), before) << k.name << ": the previous logo changed";
        // The busy layer is gone after a failure as well.
        EXPECT_FALSE(page->isLoading()) << k.name;
        // The snack bar is hidden so the next case waits for its own.
        SnackBarApp::hideCurrent(window);
        Nav::pop(page);
        pumpEvents(20);
    }
}

TEST_F(ReportPagesTest, SettingsSaveWritesTheProfileAndCloses)
{
    auto* page = push(new ConfigRelatorioPage);
    QPointer<ConfigRelatorioPage> alive(page);
    ConfigRelatorioController* c = page->controller();
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    // Customisation off: the tick box and the save button only.
    EXPECT_TRUE(page->content()->findChildren<InputText*>().isEmpty());
    page->content()->findChild<ConfigRelatorioCheck*>()->setFocus();
    // Space on the focused tick box turns customisation on and reveals the fields.
    QTest::keyClick(page->content()->findChild<ConfigRelatorioCheck*>(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !page->content()->findChildren<InputText*>().isEmpty(); }));
    EXPECT_TRUE(c->profissional().personalizarRelatorio);
    // The values are set on the controller directly; the save must write them to the profile.
    c->setNome(u"Eng. Ana"_s);
    c->setFormacao(u"Agronomia"_s);
    c->setRegistro(u"CREA 1234"_s);
    window->resize(1000, 700);
    pumpEvents(100);
    saveShot(window, u"config_relatorio_pt.png"_s);
    // Saving closes the page, which the QPointer sees as null.
    page->content()->findChild<SaveButton*>()->button()->click();
    ASSERT_TRUE(waitUntil([&] { return !alive; }));
    const ProfissionalApi stored = ProfissionalRepository().selectById();
    EXPECT_TRUE(stored.personalizarRelatorio);
    EXPECT_EQ(stored.nome, u"Eng. Ana"_s);
    EXPECT_EQ(stored.formacao, u"Agronomia"_s);
    EXPECT_EQ(stored.registro, u"CREA 1234"_s);
}

TEST_F(ReportPagesTest, SettingsPageInEnglish)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    // The profile is saved before the page opens, so the page loads with customisation on and a
    // name.
    ProfissionalApi p = ProfissionalRepository().selectById();
    p.personalizarRelatorio = true;
    p.nome = u"Ana Souza"_s;
    ProfissionalRepository().insert(p);
    auto* page = push(new ConfigRelatorioPage);
    ASSERT_TRUE(waitUntil([&] { return !page->controller()->loading(); }));
    pumpEvents(150);
    saveShot(window, u"config_relatorio_en.png"_s);
}

// After a logo is chosen or removed by the keys, they stay on the logo's
// control (its face changed from "+" to the bin and back), never on the back
// arrow, across the reload that follows a removal.
TEST_F(ReportPagesTest, SettingsTheLogoControlKeepsTheKeys)
{
    // Focus checks need the window to be active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString chosen = imageFile(platform.folder(), u"escolhida.png"_s, 80, 40);
    ProfissionalApi p = ProfissionalRepository().selectById();
    p.personalizarRelatorio = true;
    ProfissionalRepository().insert(p);
    ConfigRelatorioController::Services services;
    services.gallery = [&] { return answer(chosen); };
    services.crop = [](QWidget*, QString) { return answer(std::nullopt); };
    auto* page = push(new ConfigRelatorioPage(nullptr, services));
    ConfigRelatorioController* c = page->controller();
    ASSERT_TRUE(waitUntil([&] { return !c->loading(); }));
    pumpEvents(50);
    // The control is looked up by name each time, since the content may be rebuilt by the reload
    // after a removal; the lookup gives null while there is no content.
    const auto control = [&] {
        return page->content() ? page->content()->findChild<QToolButton*>(u"configRelatorioLogoAcao"_s) : nullptr;
    };
    ASSERT_NE(control(), nullptr);
    control()->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    // Space on the control while it shows "+" picks the logo through the gallery service.
    QTest::keyClick(control(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return c->logomarca().has_value(); }));
    pumpEvents(50);
    ASSERT_NE(control(), nullptr);
    // Focus stays on the control after choosing, not on the back button.
    EXPECT_EQ(QApplication::focusWidget(), control()) << "after choosing";
    EXPECT_NE(QApplication::focusWidget(), page->appBar()->backButton());

    // Space again, now on the bin, removes the logo and reloads the page.
    QTest::keyClick(control(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !c->logomarca() && !c->loading(); }));
    pumpEvents(50);
    ASSERT_NE(control(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), control()) << "after removing";
    EXPECT_NE(QApplication::focusWidget(), page->appBar()->backButton());
}
