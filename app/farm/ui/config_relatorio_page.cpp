/*
 * Builds the report settings page from its controller and rebuilds the whole body on each changed
 * signal and on each change of language. While the controller loads, the body is a spinner, with
 * one error message per failed load. After that it shows a tick box, and when customisation is on,
 * a scrolling card holding the logo, three text fields, a second tick box and a save button. The
 * logo is decoded on a worker by decodeLogo and cached under its file, revision and pixel size, so
 * rebuilds reuse the decoded image. The unsaved-edits watch is installed once, on the first
 * rebuild after loading.
 */
#include "farm/ui/config_relatorio_page.h"

#include "common/app_exception_logger.h"
#include "common/async.h"
#include "common/image_guard.h"
#include "common/worker.h"
#include "common/ui/nav.h"
#include "farm/profissional_api.h"
#include "farm/ui/config_relatorio_check.h"
#include "kit/app_bar_app.h"
#include "kit/input_text.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/save_button.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "report/report_logo.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations& textsOf(QWidget* widget)
{
    // Falls back to the global catalogue t() when the widget has no catalogue of its own.
    const AppLocalizations* texts = AppLocalizations::of(widget);
    return texts ? *texts : t();
}

// The square frame of the logo; a click on it picks a new image.
class LogoFrame : public QLabel {
public:
    LogoFrame(std::function<void()> onTap, QWidget* parent) : QLabel(parent), m_onTap(std::move(onTap))
    {
        setObjectName(u"configRelatorioLogo"_s);
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
        setStyleSheet(u"QLabel#configRelatorioLogo { border: 1px solid %1; background: %2; }"_s.arg(Style::css(Style::border), Style::css(Style::surface)));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only a left-button release still over the frame counts; other releases are not passed on
        // to QLabel.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(KitMetrics::fontAt(KitMetrics::fontSize(parent, 16), QFont::Bold));
    return l;
}

} // namespace

ConfigRelatorioPage::ConfigRelatorioPage(QWidget* parent, ConfigRelatorioController::Services services)
    : ScaffoldApp(parent)
{
    setObjectName(u"configRelatorioPage"_s);
    m_controller = new ConfigRelatorioController(this, std::move(services));
    setAppBar(new AppBarApp);
    // Every changed signal replaces the whole body, so widgets built earlier must not be kept;
    // m_logoFrame is reset for that reason.
    connect(m_controller, &ConfigRelatorioController::changed, this, &ConfigRelatorioPage::rebuild);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ConfigRelatorioPage::rebuild);
    rebuild();
}

void ConfigRelatorioPage::rebuild()
{
    appBar()->setTitle(textsOf(this).drawerConfigurarRelatorio());
    // The page's busy layer follows the controller's busy flag (a logo being stored), not its
    // loading flag, which the body shows as a spinner instead.
    setLoading(m_controller->busy());
    // Cleared before building, so a decode that ends while the spinner shows has no frame to draw
    // on and showLogo returns early.
    m_logoFrame = nullptr;
    // m_watched is never reset, so the watch is installed once, even though deleteImage reloads
    // everything.
    if (!m_controller->loading() && !m_watched) {
        // Its state is the loaded profile; the logo is written when chosen.
        m_watched = true;
        UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->profissional().toMap()); });
    }
    QWidget* content = nullptr;
    if (m_controller->loading()) {
        content = new QWidget(this); // sizes follow the window while it is built
        content->setObjectName(u"configRelatorioLoading"_s);
        auto* column = new QVBoxLayout(content);
        column->addStretch(1);
        column->addWidget(new ProgressSpinner(content), 0, Qt::AlignCenter);
        column->addStretch(1);
        // m_failureShown keeps the error to one message across the rebuilds a single failed load
        // causes, and it is cleared once the form shows.
        if (m_controller->loadFailed() && !m_failureShown) {
            m_failureShown = true;
            SnackBarApp::show(this, textsOf(this).configRelatorioErroCarregar(), Status::error);
        }
    } else {
        m_failureShown = false;
        content = buildForm();
    }
    m_content = content;
    // The body replaced keeps the keys on the control that had them (the
    // logo's, after a logo was chosen or removed), across the reload's spinner.
    setBody(content);
}

QWidget* ConfigRelatorioPage::buildForm()
{
    const AppLocalizations& texts = textsOf(this);
    // The tick boxes take their value from this copy, so a toggle shows only after the rebuild
    // that its changed signal triggers.
    const ProfissionalApi& p = m_controller->profissional();
    auto* form = new QWidget(this); // sizes follow the window while it is built
    form->setObjectName(u"configRelatorioForm"_s);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(8);
    column->addWidget(new ConfigRelatorioCheck(texts.configRelatorioPersonalizar(), p.personalizarRelatorio,
                                               [this] { m_controller->setPersonalizarRelatorio(); }, form));
    // With customisation off, only this tick box and the save button show; the logo and fields
    // stay in the controller, and saving writes them unchanged.
    if (!p.personalizarRelatorio) {
        column->addWidget(new SaveButton([this] { Async::start(save()); }, form));
        column->addSpacing(140);
        column->addStretch(1);
        return form;
    }

    auto* card = new QFrame(form);
    card->setObjectName(u"configRelatorioCard"_s);
    card->setStyleSheet(u"QFrame#configRelatorioCard { background: %1; border-radius: 5px; }"_s.arg(Style::css(Style::surface)));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(Style::shade(60));
    card->setGraphicsEffect(shadow);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(card);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    // Built without a parent because setWidget below gives the scroll area ownership of it.
    auto* inner = new QWidget;
    inner->setObjectName(u"configRelatorioCardInner"_s);
    inner->setStyleSheet(u"QWidget#configRelatorioCardInner { background: %1; }"_s.arg(Style::css(Style::surface)));
    auto* list = new QVBoxLayout(inner);
    list->setContentsMargins(16, 12, 16, 12);
    list->setSpacing(0);

    // The logo.
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(heading(texts.configRelatorioAlterarLogomarca(), inner), 1);
    auto* logoAction = new QToolButton(inner);
    // The click handler below captures hasLogo, so the button acts on the state at build time;
    // each logo change rebuilds it with the new face.
    const bool hasLogo = m_controller->logomarca().has_value();
    // One control whatever its face (add or delete), so the focus finds it
    // again when the face changes.
    logoAction->setObjectName(u"configRelatorioLogoAcao"_s);
    logoAction->setAccessibleName(texts.configRelatorioAlterarLogomarca());
    logoAction->setAutoRaise(true);
    logoAction->setCursor(Qt::PointingHandCursor);
    logoAction->setIcon(MaterialIcon::icon(hasLogo ? MaterialIcon::deleteOutline : MaterialIcon::add, 24,
                                           Style::textBody));
    logoAction->setIconSize(QSize(24, 24));
    connect(logoAction, &QToolButton::clicked, this, [this, hasLogo] {
        if (hasLogo)
            Async::start(m_controller->deleteImage(this));
        else
            Async::start(m_controller->pickImage(this));
    });
    logoRow->addWidget(logoAction);
    list->addLayout(logoRow);
    list->addSpacing(5);
    list->addWidget(buildLogo(inner), 0, Qt::AlignHCenter);
    list->addSpacing(16);

    // The professional's data.
    list->addWidget(heading(texts.configRelatorioDadosProfissional(), inner));
    // Each field shares the controller's text controller and reports every edit back through the
    // matching setter.
    const auto input = [&](const QString& label, TextEditingController* controller,
                           std::function<void(const QString&)> onChanged, const char* name) {
        InputText::Args args;
        args.controller = controller;
        args.label = label;
        args.onChanged = std::move(onChanged);
        auto* field = new InputText(args, inner);
        field->setObjectName(QString::fromLatin1(name));
        list->addWidget(field);
    };
    input(texts.configRelatorioNomeProfissional(), m_controller->nome(),
          [this](const QString& s) { m_controller->setNome(s); }, "configRelatorioNome");
    input(texts.configRelatorioFormacao(), m_controller->formacao(),
          [this](const QString& s) { m_controller->setFormacao(s); }, "configRelatorioFormacao");
    input(texts.configRelatorioRegistro(), m_controller->registro(),
          [this](const QString& s) { m_controller->setRegistro(s); }, "configRelatorioRegistro");
    list->addSpacing(8);
    auto* divider = new QFrame(inner);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(Style::textColorCss(Style::divider));
    list->addWidget(divider);
    list->addSpacing(16);
    list->addWidget(new ConfigRelatorioCheck(texts.configRelatorioExibirAviso(), p.exibirAviso,
                                             [this] { m_controller->setExibirAviso(); }, inner));
    list->addSpacing(16);
    list->addWidget(new SaveButton([this] { Async::start(save()); }, inner));
    list->addSpacing(140);
    list->addStretch(1);
    // Set after the list is filled; with setWidgetResizable the inner widget takes the card's
    // width.
    scroll->setWidget(inner);
    cardLayout->addWidget(scroll);
    column->addWidget(card, 1);
    return form;
}

QWidget* ConfigRelatorioPage::buildLogo(QWidget* parent)
{
    // The side is three quarters of the window width, capped at 250: a 300 px window gives 225, a
    // 400 px window gives 300, capped to 250.
    const int side = std::min(250, int(KitMetrics::windowSize(this).width() * 0.75));
    auto* frame = new LogoFrame([this] { Async::start(m_controller->pickImage(this)); }, parent);
    frame->setFixedSize(side, side);
    m_logoFrame = frame;
    if (!m_controller->logomarca()) {
        // A decode still running is of a logo now gone.
        m_decoding.reset();
        showLogo(ReportLogo::appIcon());
        return frame;
    }
    // Read afresh when the logo changed: the file keeps its name when a new
    // logo replaces it.
    const LogoKey key{*m_controller->logomarca(), m_controller->logoRevision(),
                      QSize(side - 4, side - 4) * devicePixelRatioF()};
    // The key holds device pixels inside the frame less 4 px, so side 250 at ratio 2 gives
    // 492×492. A cached preview with the same key shows at once; a null one shows the app icon
    // with no second message.
    if (m_preview && m_preview->key == key) {
        showLogo(m_preview->image.isNull() ? ReportLogo::appIcon() : m_preview->image);
    } else if (m_decoding != key) {
        m_decoding = key;
        Async::start(decodeLogo(key));
    }
    return frame;
}

QCoro::Task<> ConfigRelatorioPage::decodeLogo(LogoKey key)
{
    QPointer<ConfigRelatorioPage> self(this);
    const QString file = key.file;
    const QSize pixels = key.pixels;
    // Runs on the worker and reads the file within the requested pixel size; a null image means
    // the file could not be used.
    std::function<QImage()> work = [file, pixels] { return ImageGuard::readFileWithin(file, pixels).image; };
    QImage image;
    try {
        // An exception is logged and leaves the image null, which is then treated as unreadable
        // below.
        image = co_await Worker::run<QImage>(std::move(work));
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao ler logomarca"_s);
    }
    // Gone, or a newer logo asked for meanwhile.
    if (!self || m_decoding != key)
        co_return;
    // The result is cached even when null, so a rebuild with the same key shows the icon without
    // decoding or warning again.
    m_decoding.reset();
    m_preview = LogoPreview{key, image};
    if (image.isNull()) {
        // Reports fall back to the icon too; say so rather than show it silently.
        SnackBarApp::show(this, textsOf(this).configRelatorioLogoIlegivel(), Status::error);
        showLogo(ReportLogo::appIcon());
    } else {
        showLogo(image);
    }
}

void ConfigRelatorioPage::showLogo(const QImage& image)
{
    if (!m_logoFrame)
        return;
    // The image fits the frame less 4 px, the same size the decode key asked for.
    const int inner = m_logoFrame->width() - 4;
    const qreal ratio = devicePixelRatioF();
    // Scaled in device pixels and tagged with the ratio so it stays sharp on high-density screens;
    // KeepAspectRatio keeps non-square logos whole.
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(QSize(inner, inner) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_logoFrame->setPixmap(pixmap);
}

QCoro::Task<> ConfigRelatorioPage::save()
{
    QPointer<ConfigRelatorioPage> self(this);
    const bool saved = co_await m_controller->salvar(this);
    // The page closes only after a successful write and only if it still exists after the await.
    if (self && saved)
        Nav::pop(this);
}
