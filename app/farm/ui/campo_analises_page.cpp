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
    : ScaffoldApp(parent), m_campo(std::move(campo)), m_list(new RecordListView)
{
    setObjectName(u"campoAnalisesPage"_s);
    setAppBar(new AppBarApp);
    m_list->setTopRoom(11); // 16 above the first card, which keeps 5 of its own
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
    QPointer<CampoAnalisesPage> self(this);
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
    const QList<AnaliseApi> analises = m_analises;
    m_list->setRecords(int(analises.size()), [this, self, analises](int i) {
        CardAnalise::Args args;
        args.analise = analises.at(i);
        args.dataCompleta = false;
        // A deleted or edited analysis shows at once.
        args.onAtualizar = [self] {
            if (self)
                self->getAnalises();
        };
        return CardAnalise::card(args, this);
    });
}
