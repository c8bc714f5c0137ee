/*
 * Shows one field's analyses as cards and reloads them after the "+" form closes or a card reports
 * a change, and redraws when the language changes. The list comes from
 * CampoDetalheController::analisesDoCampo, so a field without id shows no cards. render needs the
 * localization catalogue and draws nothing until it exists.
 */
#include "farm/ui/campo_analises_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/campo_detalhe_controller.h"
#include "farm/ui/card_analise.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/record_list_view.h"
#include "l10n/localizations.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CampoAnalisesPage::CampoAnalisesPage(CampoApi campo, QWidget* parent)
    : ScaffoldApp(parent), m_campo(std::move(campo)), m_list(CardAnalise::coluna())
{
    setObjectName(u"campoAnalisesPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* fab = new FloatingActionButtonApp(MaterialIcon::add);
    fab->setObjectName(u"campoAnalisesAdicionar"_s);
    connect(fab, &QAbstractButton::clicked, this, [this] { Async::start(onTapAddAnalise()); });
    setFloatingActionButton(fab);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CampoAnalisesPage::render);
    getAnalises();
}

void CampoAnalisesPage::getAnalises()
{
    m_analises = CampoDetalheController::analisesDoCampo(m_campo);
    render();
}

QCoro::Task<> CampoAnalisesPage::onTapAddAnalise()
{
    // The page may be closed while the form is open; the QPointer lets the reload be skipped then.
    QPointer<CampoAnalisesPage> self(this);
    // Unlike the detail page's add, the new analysis is not prefilled with the field's area.
    QWidget* form = new AnalisePage(CampoDetalheController::novaAnalise(m_campo, false));
    QWidget* context = this;
    (void)co_await Nav::push(context, form);
    if (self)
        self->getAnalises();
}

void CampoAnalisesPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->campoAnalisesTitulo(m_campo.nome));
    QPointer<CampoAnalisesPage> self(this);
    // A deleted or edited analysis shows at once.
    CardAnalise::mostra(m_list, m_analises, this, false, [self] {
        if (self)
            self->getAnalises();
    });
}
