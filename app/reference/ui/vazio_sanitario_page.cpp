/*
 * Draws the sanitary-void page from a VazioSanitarioController and passes the user's picks back to
 * it. Every changed signal or language change runs render, which builds a new content widget.
 * While loading it holds a spinner alone; otherwise it shows the document field and details, a
 * notice for semPeriodos, the state and city fields, the search button and the period card, as the
 * controller's mostra* methods decide. The first load starts on the first show. The select*
 * coroutines open a picker and hand the answer to the matching escolher* method only if the page
 * still exists.
 */
#include "reference/ui/vazio_sanitario_page.h"

#include "common/async.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/progress_spinner.h"
#include "kit/form_card.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "reference/ui/calendario_vazio_sanitario_widget.h"
#include "reference/ui/vazio_sanitario_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using PlainLabel::divider;

} // namespace

// A controller can be supplied; otherwise one is created with the page as parent.
VazioSanitarioPage::VazioSanitarioPage(VazioSanitarioController* controller, QWidget* parent)
    : ScaffoldApp(parent), m_controller(controller ? controller : new VazioSanitarioController(this)),
      m_scroll(new QScrollArea)
{
    setObjectName(u"vazioSanitarioPage"_s);
    // A supplied controller without a parent is adopted, so it is destroyed with the page.
    if (!m_controller->parent())
        m_controller->setParent(this);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);
    m_scroll->setObjectName(u"vazioSanitarioScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(u"QScrollArea#vazioSanitarioScroll { background: transparent; }"_s);
    setBody(m_scroll);
    connect(m_controller, &VazioSanitarioController::changed, this, &VazioSanitarioPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &VazioSanitarioPage::render);
    // A search that found nothing is reported in an info snack bar carrying the controller's
    // message.
    connect(m_controller, &VazioSanitarioController::nadaEncontrado, this, [this] {
        if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
            SnackBarApp::show(this, m_controller->mensagemNadaEncontrado(*texts), Status::info, 8);
    });
    // Rendered at once, before any load, so the fields appear empty until showEvent starts
    // initController.
    render();
}

void VazioSanitarioPage::showEvent(QShowEvent* event)
{
    ScaffoldApp::showEvent(event);
    // Only the first show starts a load; later shows keep the current state.
    if (m_started)
        return;
    m_started = true;
    // Started once shown, so the first view is the progress indicator.
    QPointer<VazioSanitarioPage> self(this);
    // Runs from the event loop after the show rather than inside it; the QPointer skips the call
    // if the page was deleted first.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->m_controller->initController(self);
    });
}

void VazioSanitarioPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->vazioSanitarioTitulo());
    VazioSanitarioController& c = *m_controller;

    auto* content = new QWidget;
    content->setObjectName(u"vazioSanitarioContent"_s);
    content->setStyleSheet(u"QWidget#vazioSanitarioContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    // While loading, only the spinner is installed and the rest is not built.
    if (c.carregando) {
        column->addWidget(new ProgressSpinner, 0, Qt::AlignHCenter | Qt::AlignTop);
        column->addStretch(1);
        install(content);
        return;
    }

    // The document.
    auto* documento = new InputItem({texts->vazioSanitarioDocumento(),
                                     c.documento ? std::optional(c.documento->titulo) : std::nullopt,
                                     std::nullopt,
                                     [this] { Async::start(selectDocumento()); },
                                     {},
                                     {}});
    // Tapping the document field opens the document picker; its value is the current document's
    // title, or none.
    documento->setObjectName(u"vazioSanitarioDocumento"_s);
    column->addWidget(documento);
    // Without a document, the safra, ordinance and publication lines show the catalogue's
    // placeholder texts.
    column->addWidget(PlainLabel::make(c.documento ? c.documento->safra : texts->vazioSanitarioSafra(), 22, QFont::Bold,
                            Style::textDark));
    column->addWidget(divider());
    column->addWidget(PlainLabel::make(c.documento ? c.documento->portaria : texts->vazioSanitarioPortaria(), 14,
                            QFont::DemiBold, Style::textDark));
    column->addWidget(PlainLabel::make(c.documento ? c.documento->publicacao : texts->vazioSanitarioPublicacao(), 12,
                            QFont::Normal, Style::textFaint));
    column->addSpacing(8);

    // Documents whose periods the application does not carry: said before any
    // search, with the ordinances that hold them.
    if (!c.semPeriodos.isEmpty()) {
        auto* aviso = new QFrame;
        aviso->setObjectName(u"vazioSanitarioSemPeriodos"_s);
        aviso->setStyleSheet(u"QFrame#vazioSanitarioSemPeriodos { background: %1; border: 1px solid %2;"
                             " border-radius: 10px; }"_s.arg(Style::css(Style::infoSurface), Style::css(Style::infoBorder)));
        auto* row = new QHBoxLayout(aviso);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(12);
        auto* icon = new QLabel;
        icon->setPixmap(MaterialIcon::pixmap(MaterialIcon::infoOutline, 24, Style::infoStrong));
        icon->setStyleSheet(u"background: transparent;"_s);
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(6);
        QLabel* titulo = PlainLabel::make(texts->vazioSanitarioSemPeriodosAviso(), 14, QFont::DemiBold, Style::infoText);
        titulo->setObjectName(u"vazioSanitarioSemPeriodosTexto"_s);
        textos->addWidget(titulo);
        // One line per document, as "• ordinance (publication)".
        for (const DocumentoVazioSanitario& d : c.semPeriodos) {
            QLabel* linha = PlainLabel::make(u"• "_s + d.portaria + u" ("_s + d.publicacao + u")"_s, 12, QFont::Normal,
                                             Style::infoText);
            linha->setObjectName(u"vazioSanitarioPortariaConsultar"_s);
            // Selectable so the ordinance reference can be copied.
            linha->setTextInteractionFlags(Qt::TextSelectableByMouse);
            textos->addWidget(linha);
        }
        row->addLayout(textos, 1);
        column->addWidget(aviso);
        column->addSpacing(8);
    }

    // The state and, for a state of several regions, the city.
    auto* selecao = new FormCard;
    selecao->setObjectName(u"vazioSanitarioSelecao"_s);
    // The state field's clear callback resets the state, and with it the city and the period.
    auto* estado = new InputItem({texts->vazioSanitarioEstado(),
                                  c.estado ? c.estado->nome : std::nullopt,
                                  std::nullopt,
                                  [this] { Async::start(selectEstado()); },
                                  [this] { m_controller->cleanEstado(); },
                                  {}});
    estado->setObjectName(u"vazioSanitarioEstado"_s);
    selecao->addField(estado);
    // The city field is only offered for states whose entry has several regions.
    if (c.mostraCidade()) {
        auto* cidade = new InputItem({texts->cidade(), c.cidade, std::nullopt,
                                      [this] { Async::start(selectCidade()); },
                                      [this] { m_controller->cleanCidade(); },
                                      {}});
        cidade->setObjectName(u"vazioSanitarioCidade"_s);
        selecao->addField(cidade);
    }
    column->addWidget(selecao);

    // The search button is hidden once a period is shown, and while a needed city is missing.
    if (c.mostraPesquisar()) {
        column->addSpacing(8);
        auto* pesquisar = new ActionButton(texts->vazioSanitarioPesquisar(), [this] { m_controller->localizaVazio(); });
        pesquisar->setObjectName(u"vazioSanitarioPesquisar"_s);
        column->addWidget(pesquisar);
    }

    if (c.mostraPeriodo()) {
        auto* periodo = new FormCard;
        periodo->setObjectName(u"vazioSanitarioPeriodo"_s);
        // The region's own name, when present, heads the card above a divider.
        if (c.regiao->regiao) {
            periodo->addField(PlainLabel::make(*c.regiao->regiao, 18, QFont::Bold, Style::emphasis));
            periodo->addField(divider());
        }
        auto* linha = PlainLabel::make(c.linhaPeriodo(*texts), 18, QFont::Bold, Style::accent, Qt::AlignCenter);
        linha->setObjectName(u"vazioSanitarioLinhaPeriodo"_s);
        periodo->addField(linha);
        periodo->addField(divider());
        // mostraPeriodo has checked that both ends are set before they are dereferenced here.
        periodo->addField(new CalendarioVazioSanitarioWidget(*c.regiao->start, *c.regiao->end));
        periodo->addField(divider());
        auto* descricao = PlainLabel::make(texts->vazioSanitarioDescricao(), 12, QFont::Normal, Style::textDark, Qt::AlignJustify);
        auto* antes = PlainLabel::make(texts->vazioSanitarioDescricaoAntes(), 12, QFont::Normal, Style::textDark, Qt::AlignJustify);
        periodo->addField(descricao);
        periodo->addField(antes);
        column->addSpacing(8);
        column->addWidget(periodo);
    }
    // Leaves 100px of extra room below the last card.
    column->addSpacing(100);
    column->addStretch(1);
    install(content);
}

// Used by both branches of render, the spinner and the full form.
void VazioSanitarioPage::install(QWidget* content)
{
    // The old content may hold the widget whose signal led here: delete it later.
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(content);
}

QCoro::Task<> VazioSanitarioPage::selectDocumento()
{
    // Taken before the await, because the page may be destroyed while the picker is open.
    QPointer<VazioSanitarioPage> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    PickerList<QString> list =
        SelectRepository::selectString(m_controller->titulosDocumentos(), texts->vazioSanitarioSelecioneDocumento());
    QWidget* context = this;
    PickerInsert noInsert;
    // The picker answers nothing when closed without a choice; escolherDocumento ignores that.
    const std::optional<QString> chosen = co_await pickOne<QString>(context, std::move(list), std::move(noInsert));
    if (!self)
        co_return;
    // The page is passed so the load runs as an Operation on it.
    m_controller->escolherDocumento(chosen, this);
}

QCoro::Task<> VazioSanitarioPage::selectEstado()
{
    QPointer<VazioSanitarioPage> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // The picker does not open while loading, after a failed load, or without a states list.
    if (!texts || !m_controller->podeSelecionarEstado())
        co_return;
    PickerList<QString> list =
        SelectRepository::selectString(m_controller->nomesEstados(), texts->vazioSanitarioSelecioneEstado());
    QWidget* context = this;
    PickerInsert noInsert;
    const std::optional<QString> chosen = co_await pickOne<QString>(context, std::move(list), std::move(noInsert));
    if (!self)
        co_return;
    // escolherEstado checks podeSelecionarEstado again, as a load may have started while the
    // picker was open.
    m_controller->escolherEstado(chosen);
}

QCoro::Task<> VazioSanitarioPage::selectCidade()
{
    QPointer<VazioSanitarioPage> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    // The list is empty when no state is chosen.
    PickerList<QString> list =
        SelectRepository::selectString(m_controller->cidadesDoEstado(), texts->vazioSanitarioSelecioneCidade());
    QWidget* context = this;
    PickerInsert noInsert;
    const std::optional<QString> chosen = co_await pickOne<QString>(context, std::move(list), std::move(noInsert));
    if (!self)
        co_return;
    // The city is stored as picked, and any period found before is cleared.
    m_controller->escolherCidade(chosen);
}
