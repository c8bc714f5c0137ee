/*
 * Shows the pesticide reference page and follows FitossanitarioController. It rebuilds its
 * scrolled content when the controller's block, updating flag or filter changes, and otherwise
 * only redraws the progress ring. The block selects one of four views: the invitation to download,
 * the download or import progress with a cancel button, or the filter card with its pickers and
 * the buttons for products and a report. Loading starts after the first show, warnings arrive
 * through aviso as snack bars, and a language change forces a full rebuild.
 */
#include "reference/ui/fitossanitario_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "db/ui/select_picker.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/form_card.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "reference/ui/produtos_page.h"
#include "reference/ui/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Aviso = FitossanitarioController::Aviso;
using Bloco = FitossanitarioController::Bloco;


// May be null when no catalogue is loaded; each caller then shows empty texts or builds nothing.
const AppLocalizations* texts() { return LocalizationScope::instance().catalogue().get(); }

QLabel* iconLabel(const QPixmap& pixmap)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A database with a refresh arrow at its lower right.
QPixmap databaseRefresh(int size, const QColor& color)
{
    // Drawn at twice the size and marked with ratio 2 so it stays sharp on dense screens, while
    // painting still uses logical units.
    const qreal dpr = 2;
    QPixmap out(QSize(size, size) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // The database fills the upper-left four fifths, 40 pixels at size 50, and the 25-pixel badge
    // overlaps it in the lower-right quarter.
    p.drawPixmap(QRect(0, 0, size * 4 / 5, size * 4 / 5), MaterialIcon::pixmap(MaterialIcon::storage, size * 4 / 5, color, dpr));
    const int badge = size / 2;
    const QRect corner(size - badge, size - badge, badge, badge);
    p.setPen(Qt::NoPen);
    // A surface-coloured disc under the arrow hides the database lines behind it.
    p.setBrush(Style::surface);
    p.drawEllipse(corner);
    p.drawPixmap(corner, MaterialIcon::pixmap(MaterialIcon::sync, badge, color, dpr));
    return out;
}

QPushButton* textButton(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton { background: transparent; border: none; color: %1; font-weight: bold; padding: 8px 16px; }"
                          "QPushButton:hover { background: %2; border-radius: 4px; }"_s.arg(Style::css(Style::textSecondary),
                                                                                           Style::css(Style::surfaceDim)));
    return button;
}

} // namespace

// A missing controller is replaced by one the page creates as its child.
FitossanitarioPage::FitossanitarioPage(FitossanitarioController* controller, QWidget* parent)
    : ScaffoldApp(parent), m_controller(controller ? controller : new FitossanitarioController(this)),
      m_scroll(new QScrollArea)
{
    setObjectName(u"fitossanitarioPage"_s);
    // A given controller with no parent becomes the page's child, so the page deletes it; one that
    // already has a parent keeps it.
    if (!m_controller->parent())
        m_controller->setParent(this);
    auto* bar = new AppBarApp;
    setAppBar(bar);
    // The action runs the same download as the empty view's button; its tooltip is set in build,
    // where the texts are known.
    m_download = bar->addAction(MaterialIcon::fileDownload, QString(), [this] { m_controller->baixarDados(); });
    m_download->setObjectName(u"fitossanitarioBaixarAcao"_s);
    setBackgroundColor(Style::background);
    m_scroll->setObjectName(u"fitossanitarioScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(u"QScrollArea#fitossanitarioScroll { background: transparent; }"_s);
    setBody(m_scroll);
    connect(m_controller, &FitossanitarioController::changed, this, &FitossanitarioPage::render);
    connect(m_controller, &FitossanitarioController::aviso, this, &FitossanitarioPage::showAviso);
    // Clearing the stored state makes render rebuild everything, so all texts come out in the new
    // language.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] {
        m_built.clear();
        render();
    });
    // The first render builds the content from the controller's current state before any load.
    render();
}

void FitossanitarioPage::showEvent(QShowEvent* event)
{
    ScaffoldApp::showEvent(event);
    // Only the first show starts the load; later shows keep what was loaded.
    if (m_started)
        return;
    m_started = true;
    // Started once shown, so the first view is the busy layer over the page.
    QPointer<FitossanitarioPage> self(this);
    // The timer is tied to this page and the guard checks it too, so nothing starts once the page
    // is gone.
    QTimer::singleShot(0, this, [self] {
        if (self)
            Async::start(self->m_controller->initController());
    });
}

// Maps each warning to its localized text, empty when no catalogue is loaded; only linhasIgnoradas
// uses the count, formatted with zero decimals.
QString FitossanitarioPage::textoAviso(Aviso aviso, qint64 linhas)
{
    const AppLocalizations* t = texts();
    if (!t)
        return {};
    switch (aviso) {
    case Aviso::erroDownload:
        return t->fitossanitarioErroDownload();
    case Aviso::erroArquivo:
        return t->fitossanitarioErroArquivo();
    case Aviso::erroSemDados:
        return t->fitossanitarioErroSemDados();
    case Aviso::erroImportacao:
        return t->fitossanitarioErroImportacao();
    case Aviso::atualizacaoCancelada:
        return t->fitossanitarioAtualizacaoCancelada();
    case Aviso::erroConsulta:
        return t->fitossanitarioErroConsulta();
    case Aviso::erroRelatorio:
        return t->fitossanitarioErroRelatorio();
    case Aviso::semRelatorio:
        return t->fitossanitarioSemRelatorio();
    case Aviso::erroArquivoIncompleto:
        return t->fitossanitarioErroArquivoIncompleto();
    case Aviso::erroArquivoDanificado:
        return t->fitossanitarioErroArquivoDanificado();
    case Aviso::linhasIgnoradas:
        return t->fitossanitarioLinhasIgnoradas(DoubleFormat::toFormatWithZeroDecimal(double(linhas)));
    }
    return {};
}

void FitossanitarioPage::showAviso(Aviso aviso)
{
    // Cancelling and having no report are informative, ignored lines are a warning, and every
    // other warning is an error.
    const bool informativo = aviso == Aviso::atualizacaoCancelada || aviso == Aviso::semRelatorio;
    const Status status = aviso == Aviso::linhasIgnoradas ? Status::warning : informativo ? Status::info : Status::error;
    // The count is read from the controller when the snack bar is shown; the signal carries only
    // the kind.
    SnackBarApp::show(this, textoAviso(aviso, m_controller->linhasIgnoradas()), status, 6);
}

void FitossanitarioPage::render()
{
    const FitossanitarioController& c = *m_controller;
    // The busy layer follows the controller's loading flag, and the download action is off while
    // an update runs.
    setLoading(c.carregando);
    m_download->setEnabled(!c.atualizando());
    // Progress alone redraws the ring; anything else builds the content again.
    const QString state = u"%1|%2|%3|%4|%5|%6|%7"_s.arg(int(c.bloco()))
                              .arg(c.atualizando())
                              .arg(c.filtro.CULTURA, c.filtro.CLASSE, c.filtro.PRAGA_NOME_COMUM,
                                   c.filtro.PRAGA_NOME_CIENTIFICO);
    // The key joins the block, the updating flag and the four filter texts: a progress change
    // leaves it as it is and skips build, while choosing a crop changes it.
    if (state != m_built)
        build();
    m_built = state;
    // Runs on every render after build, so a freshly built ring starts at the current percentage.
    updateProgress();
}

void FitossanitarioPage::updateProgress()
{
    // m_ring is null outside the progress blocks, and nothing is drawn then.
    if (!m_ring)
        return;
    const FitossanitarioController& c = *m_controller;
    // The download percentage while downloading, the import percentage otherwise, both 0 to 100;
    // 45 fills 0.45 of the ring.
    const double p = c.baixando() ? c.porcentagemDownload() : c.porcentagemImportacao();
    m_ring->setProgress(p / 100.0, FitossanitarioController::textoPorcentagem(p));
}

QWidget* FitossanitarioPage::progressBlock(const QString& text, QWidget* icon, const QString& name)
{
    const AppLocalizations* t = texts();
    auto* block = new QWidget;
    block->setObjectName(name);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addStretch(1);
    QLabel* label = PlainLabel::make(text, 16, QFont::DemiBold, Style::accent, Qt::AlignCenter);
    label->setObjectName(name + u"Texto"_s);
    column->addWidget(label);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    // The ring created here is the one updateProgress feeds; build resets m_ring first, so it only
    // ever points into the current content.
    m_ring = new ProgressRing;
    column->addWidget(m_ring, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    QPushButton* cancel = textButton(t ? t->fitossanitarioCancelar() : QString(), u"fitossanitarioCancelar"_s);
    // The cancel button asks the controller to stop; the view follows once the controller emits
    // changed.
    connect(cancel, &QPushButton::clicked, this, [this] { m_controller->cancelarAtualizacao(); });
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return block;
}

void FitossanitarioPage::build()
{
    const AppLocalizations* t = texts();
    // Nothing is built without a catalogue, so the old content stays in place.
    if (!t)
        return;
    appBar()->setTitle(t->fitossanitarioTitulo());
    m_download->setToolTip(t->fitossanitarioBaixarDados());
    FitossanitarioController& c = *m_controller;
    // Cleared before the new content is made, because the old ring goes away with the old content.
    m_ring = nullptr;

    auto* content = new QWidget;
    content->setObjectName(u"fitossanitarioContent"_s);
    content->setStyleSheet(u"QWidget#fitossanitarioContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    switch (c.bloco()) {
    case Bloco::nenhum:
        break;
    case Bloco::semDados: {
        auto* block = new QWidget;
        block->setObjectName(u"fitossanitarioSemDados"_s);
        auto* inner = new QVBoxLayout(block);
        inner->setContentsMargins(16, 16, 16, 16);
        inner->addStretch(1);
        QLabel* intro = PlainLabel::make(t->fitossanitarioIntro(), 16, QFont::Normal, Style::textStrong, Qt::AlignCenter);
        intro->setObjectName(u"fitossanitarioIntro"_s);
        inner->addWidget(intro);
        inner->addSpacing(32);
        auto* baixar = new QPushButton(t->fitossanitarioBaixarDados());
        baixar->setObjectName(u"fitossanitarioBaixarDados"_s);
        baixar->setCursor(Qt::PointingHandCursor);
        baixar->setMinimumHeight(48);
        baixar->setStyleSheet(
            u"QPushButton { background: transparent; color: %1; border: 3px solid %1; border-radius: 24px; "
            "font-weight: bold; padding: 8px 28px; }"
            "QPushButton:hover { background: %2; }"
            "QPushButton:disabled { color: %3; border-color: %3; }"_s.arg(Style::css(Style::accent),
                                                                          Style::css(Style::accentWash),
                                                                          Style::css(Style::textDisabled)));
        baixar->setFont(KitMetrics::font(15, QFont::Bold));
        // Disabled while an update runs; the updating flag is part of render's key, so a change
        // rebuilds this button.
        baixar->setEnabled(!c.atualizando());
        connect(baixar, &QPushButton::clicked, this, [this] { m_controller->baixarDados(); });
        inner->addWidget(baixar, 0, Qt::AlignHCenter);
        inner->addStretch(2);
        column->addWidget(block, 1);
        break;
    }
    case Bloco::download:
        column->addWidget(progressBlock(t->fitossanitarioBaixandoDados(),
                                        iconLabel(MaterialIcon::pixmap(MaterialIcon::cloudDownload, 50, Style::accent)),
                                        u"fitossanitarioDownload"_s),
                          1);
        break;
    case Bloco::importacao:
        column->addWidget(progressBlock(t->fitossanitarioAtualizandoBase(), iconLabel(databaseRefresh(50, Style::accent)),
                                        u"fitossanitarioImportacao"_s),
                          1);
        break;
    case Bloco::filtro: {
        auto* card = new FormCard;
        card->setObjectName(u"fitossanitarioFiltros"_s);
        // Empty filter texts show as unset fields.
        const auto opcional = [](const QString& text) {
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        };
        // Each field opens its picker through escolher and clears its value through the
        // controller, whose changed signal then rebuilds the card.
        auto* cultura = new InputItem({t->fitossanitarioCampoCultura(), opcional(c.filtro.CULTURA), std::nullopt,
                                       [this] {
                                           Async::start(escolher<QString>(&FitossanitarioController::listaCulturas,
                                                                          &FitossanitarioController::escolherCultura));
                                       },
                                       [this] { m_controller->clearCultura(); },
                                       {}});
        cultura->setObjectName(u"fitossanitarioCultura"_s);
        card->addField(cultura);
        auto* tipo = new InputItem({t->fitossanitarioCampoTipoProduto(), opcional(c.filtro.CLASSE), std::nullopt,
                                    [this] {
                                        Async::start(escolher<QString>(&FitossanitarioController::listaTiposProduto,
                                                                       &FitossanitarioController::escolherTipoProduto));
                                    },
                                    [this] { m_controller->clearTipoProduto(); },
                                    {}});
        tipo->setObjectName(u"fitossanitarioTipoProduto"_s);
        card->addField(tipo);
        // The problem field shows the common name with the scientific name as its second value.
        auto* problema = new InputItem({t->fitossanitarioCampoProblema(), opcional(c.filtro.PRAGA_NOME_COMUM),
                                        opcional(c.filtro.PRAGA_NOME_CIENTIFICO),
                                        [this] {
                                            Async::start(escolher<Praga>(&FitossanitarioController::listaProblemas,
                                                                         &FitossanitarioController::escolherProblema));
                                        },
                                        [this] { m_controller->clearProblema(); },
                                        {}});
        problema->setObjectName(u"fitossanitarioProblema"_s);
        card->addField(problema);
        card->column()->addSpacing(10);
        QLabel* note = PlainLabel::make(t->camposObrigatorios(), KitMetrics::fontSize(this, 10), QFont::Normal,
                                        Style::accent);
        card->addField(note);
        column->addWidget(card);
        // The product list button appears only when the controller allows it, and the report
        // button only together with it.
        if (c.mostraVerProdutos()) {
            column->addSpacing(16);
            auto* ver = new ActionButton(t->fitossanitarioVerProdutos(), [this] { Async::start(verProdutos()); });
            ver->setObjectName(u"fitossanitarioVerProdutos"_s);
            column->addWidget(ver);
            if (c.mostraRelatorio()) {
                column->addSpacing(10);
                auto* relatorio = new ActionButton(t->fitossanitarioRelatorioProblema(),
                                                   [this] { Async::start(m_controller->downloadRelatorio()); });
                relatorio->setObjectName(u"fitossanitarioRelatorio"_s);
                column->addWidget(relatorio);
            }
        }
        column->addStretch(1);
        break;
    }
    }
    // The new content replaces the old as a whole; build never edits widgets already shown.
    install(content);
}

void FitossanitarioPage::install(QWidget* content)
{
    // The old content may hold the widget whose signal led here: delete it later.
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    // The scroll area takes the content, and with widgetResizable set the content follows the
    // viewport's width.
    m_scroll->setWidget(content);
}

// Fetches the options with the controller's list member, lets the user pick one, then hands the
// choice, possibly none, to the controller's choose member.
template<typename T>
QCoro::Task<> FitossanitarioPage::escolher(Lista<T> lista, Escolha<T> escolha)
{
    QPointer<FitossanitarioPage> self(this);
    std::optional<PickerList<T>> list = co_await (m_controller->*lista)();
    // When the fetch gives no list, the picker is not opened.
    if (!self || !list)
        co_return;
    QWidget* context = this;
    PickerInsert noInsert;
    const std::optional<T> chosen = co_await pickOne<T>(context, std::move(*list), std::move(noInsert));
    // Checked again because the picker waits on the user, and the page may be gone by then.
    if (!self)
        co_return;
    (m_controller->*escolha)(chosen);
}

QCoro::Task<> FitossanitarioPage::verProdutos()
{
    QWidget* context = this;
    // The product page is built from the current filter and pushed over this page.
    QWidget* page = new ProdutosPage(m_controller->filtro);
    co_await Nav::push(context, page);
}
