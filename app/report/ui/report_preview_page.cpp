/*
 * Builds a page whose body is a three-page stack (spinner, viewer under an action pill, failure
 * message) driven by a single generation. start() runs once, from the constructor or the first
 * showEvent, and queues getFile(); getFile() awaits the caller's generator, loads the result into
 * the viewer and sets m_file; rebuild() picks the stack page from m_failed and m_file. The share,
 * open and print buttons each start a coroutine that does nothing until m_file is set. Texts
 * follow LocalizationScope through retranslate().
 */
#include "report/ui/report_preview_page.h"

#include "report/ui/report_action.h"

#include "common/app_exception_logger.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/open_file_app.h"
#include "common/printing_app.h"
#include "common/share_app.h"
#include "kit/app_bar_app.h"
#include "kit/app_extras.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "kit/style.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QColor kBackground(0xF5, 0xF5, 0xF5);

// Falls back to the global t() when the widget has no localization of its own.
const AppLocalizations& textsOf(QWidget* widget)
{
    const AppLocalizations* texts = AppLocalizations::of(widget);
    return texts ? *texts : t();
}

// An icon-only, borderless button in the accent-foreground colour, with a translucent rounded
// background on hover.
QToolButton* pillButton(QWidget* parent, MaterialIcon::Code icon, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(MaterialIcon::icon(icon, 24, Style::onAccent));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { border: none; padding: 3px 10px; color: %1; }"
                     "QToolButton:hover { background: %2; border-radius: 14px; }"_s
                         .arg(Style::css(Style::onAccent), Style::css(Style::withAlpha(Style::onAccent, 40))));
    return b;
}
} // namespace

// The shorter constructor delays generation until the first frame.
ReportPreviewPage::ReportPreviewPage(Generator generate, std::function<QString()> shareText, QWidget* parent)
    : ReportPreviewPage(std::move(generate), std::move(shareText), Start::afterFirstFrame, parent)
{
}

ReportPreviewPage::ReportPreviewPage(Generator generate, std::function<QString()> shareText, Start start,
                                     QWidget* parent)
    : ScaffoldApp(parent), m_generate(std::move(generate)), m_shareText(std::move(shareText))
{
    setObjectName(u"reportPreviewPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(kBackground);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The order of pages matters: rebuild() selects index 0 for waiting, 1 for ready and 2 for
    // failure, so they must be added in that order.
    m_stack = new QStackedWidget(body);
    column->addWidget(m_stack);

    // While generating: a spinner in the middle of the body.
    auto* waiting = new QWidget(m_stack);
    waiting->setObjectName(u"reportWaiting"_s);
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addStretch(1);
    waitingLayout->addWidget(new ProgressSpinner(waiting), 0, Qt::AlignCenter);
    waitingLayout->addStretch(1);
    m_stack->addWidget(waiting);

    // Ready: the action pill over the viewer.
    auto* ready = new QWidget(m_stack);
    auto* readyLayout = new QVBoxLayout(ready);
    readyLayout->setContentsMargins(0, 0, 0, 0);
    readyLayout->setSpacing(0);
    m_actionBar = new QWidget(ready);
    m_actionBar->setObjectName(u"reportActionBar"_s);
    auto* barLayout = new QHBoxLayout(m_actionBar);
    barLayout->setContentsMargins(8, 8, 8, 8);
    auto* pill = new QWidget(m_actionBar);
    pill->setObjectName(u"reportActionPill"_s);
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(u"QWidget#reportActionPill { background: %1; border-radius: 17px; }"_s.arg(
        Style::css(Style::success)));
    auto* pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(4, 3, 14, 3);
    pillLayout->setSpacing(0);
    m_share = pillButton(pill, MaterialIcon::share, "reportShare");
    m_open = pillButton(pill, MaterialIcon::openInNew, "reportOpen");
    m_print = pillButton(pill, MaterialIcon::print, "reportPrint");
    pillLayout->addWidget(m_share);
    pillLayout->addWidget(m_open);
    pillLayout->addWidget(m_print);
    barLayout->addStretch(1);
    barLayout->addWidget(pill);
    barLayout->addStretch(1);
    readyLayout->addWidget(m_actionBar);
    // Without AppExtras m_view stays null; the ready page then holds only the action bar, and
    // start() fails at once.
    if (AppExtras* extras = AppExtras::instance()) {
        m_view = extras->createPdfView(ready);
        m_view->setObjectName(u"reportView"_s);
        m_view->setStyleSheet(u"QPdfView { background: %1; border: none; }"_s.arg(Style::css(Style::surfaceDim)));
        // The background is set on the view's palette and, when it is a scroll area, on its
        // viewport too, so the space around the pages matches the page.
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Dark, kBackground);
        palette.setColor(QPalette::Window, kBackground);
        palette.setColor(QPalette::Base, kBackground);
        m_view->setPalette(palette);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(m_view)) {
            area->viewport()->setAutoFillBackground(true);
            area->viewport()->setPalette(palette);
        }
        readyLayout->addWidget(m_view, 1);
    }
    m_stack->addWidget(ready);

    // Failed: a message in place of the spinner; back leaves the page.
    m_failure = new QWidget(m_stack);
    m_failure->setObjectName(u"reportFailure"_s);
    auto* failureLayout = new QVBoxLayout(m_failure);
    failureLayout->addStretch(1);
    m_failureText = new QLabel(m_failure);
    m_failureText->setObjectName(u"reportFailureText"_s);
    m_failureText->setAlignment(Qt::AlignCenter);
    m_failureText->setWordWrap(true);
    failureLayout->addWidget(m_failureText);
    failureLayout->addStretch(1);
    m_stack->addWidget(m_failure);
    setBody(body);

    connect(m_share, &QToolButton::clicked, this, [this] { Async::start(shareFile()); });
    connect(m_open, &QToolButton::clicked, this, [this] { Async::start(openFile()); });
    connect(m_print, &QToolButton::clicked, this, [this] { Async::start(printFile()); });
    // retranslate() runs now and on each language change; rebuild() shows the spinner since
    // nothing is ready yet.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ReportPreviewPage::retranslate);
    retranslate();
    rebuild();
    // this-> is needed because the parameter named start hides the member function.
    if (start == Start::atOnce)
        this->start();
}

ReportPreviewPage::~ReportPreviewPage() = default;

// m_file is set only after the viewer accepted the file, so ready also means shown.
bool ReportPreviewPage::isReady() const { return !m_file.isEmpty(); }

int ReportPreviewPage::pageCount() const
{
    // Also 0 when AppExtras is no longer available.
    AppExtras* extras = isReady() ? AppExtras::instance() : nullptr;
    return extras ? extras->pdfPageCount(m_view) : 0;
}

void ReportPreviewPage::retranslate()
{
    const AppLocalizations& texts = textsOf(this);
    appBar()->setTitle(texts.recomendacao());
    m_share->setToolTip(texts.relatorioAcaoCompartilhar());
    m_open->setToolTip(texts.relatorioAcaoAbrir());
    m_print->setToolTip(texts.relatorioAcaoImprimir());
    m_failureText->setText(texts.relatorioErroGerar());
}

// Failure wins over readiness; with neither, the spinner stays.
void ReportPreviewPage::rebuild() { m_stack->setCurrentIndex(m_failed ? 2 : isReady() ? 1 : 0); }

void ReportPreviewPage::start()
{
    // m_started stays set after a failure too, so a failed page never retries the generation.
    if (m_started)
        return;
    m_started = true;
    // Without the viewer's library the report could not be shown: it is not written either.
    if (!m_view) {
        fail();
        return;
    }
    // Queued with a zero timer so generation begins only after the current event has been handled,
    // giving the spinner a chance to paint first.
    QTimer::singleShot(0, this, [this] { Async::start(getFile()); });
}

void ReportPreviewPage::fail()
{
    m_failed = true;
    rebuild();
}

void ReportPreviewPage::showEvent(QShowEvent* event)
{
    ScaffoldApp::showEvent(event);
    // Generation starts once, after the page's first frame; showing the page
    // again (or resizing it) does not write the report again.
    start();
}

QCoro::Task<> ReportPreviewPage::getFile()
{
    // Guards against the page being deleted while the generator is suspended.
    QPointer<ReportPreviewPage> self(this);
    std::optional<QString> written;
    bool failed = false;
    try {
        // Copied into the coroutine frame so the callable lives through the await independently of
        // the member.
        Generator generate = m_generate;
        if (generate)
            written = co_await generate();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao gerar relatório"_s);
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        fail();
        co_return;
    }
    // An absent or empty answer leaves the page on the spinner: neither failed nor ready.
    if (!written || written->isEmpty())
        co_return;
    QString reason;
    AppExtras* extras = AppExtras::instance();
    // A refusal by the viewer is logged with its reason and shown as failure; m_file stays empty,
    // so the buttons stay inert.
    if (!extras || !extras->showPdf(m_view, *written, &reason)) {
        qCWarning(lcExceptions).noquote() << u"Erro ao abrir relatório no visualizador:"_s << *written << reason;
        fail();
        co_return;
    }
    m_file = *written;
    rebuild();
}

QCoro::Task<> ReportPreviewPage::shareFile()
{
    if (!isReady())
        co_return;
    const QString text = m_shareText ? m_shareText() : QString();
    ShareApp share;
    co_await share.shareFile(m_file, text);
}

QCoro::Task<> ReportPreviewPage::openFile()
{
    if (!isReady())
        co_return;
    // Copied so the path handed to open() stays fixed across its awaits.
    const QString file = m_file;
    QCoro::Task<> opening = ReportAction::open(this, file);
    co_await opening;
}

QCoro::Task<> ReportPreviewPage::printFile()
{
    if (!isReady())
        co_return;
    // Printing awaits, so the snack bar below is shown only if the page still exists.
    QPointer<ReportPreviewPage> self(this);
    // The print job is named after the file without its last extension: report.v2.pdf gives
    // report.v2.
    const QString name = QFileInfo(m_file).completeBaseName();
    bool failed = false;
    try {
        co_await PrintingApp::printPdf(m_file, name);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao imprimir relatório"_s);
        failed = true;
    }
    if (self && failed)
        SnackBarApp::show(this, textsOf(this).relatorioErroImprimir(), Status::error);
}
