/*
 * Shows the field list. The body is a RecordListView filled from the controller's campos, and a
 * floating add button starts addCampo. render runs whenever the controller changes or the language
 * changes.
 */
#include "farm/ui/campos_page.h"

#include "common/async.h"
#include "farm/ui/campos_controller.h"
#include "farm/ui/card_campo.h"
#include "kit/floating_action_button_app.h"
#include "kit/record_list_view.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

CamposPage::CamposPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CamposController(this)), m_list(new RecordListView)
{
    setObjectName(u"camposPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"camposAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addCampo(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &CamposController::changed, this, &CamposPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CamposPage::render);
    // initController emits changed, and the connection above turns that into the first render.
    m_controller->initController();
}

void CamposPage::render()
{
    if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
        appBar()->setTitle(texts->camposTitulo());
    // The rows are copied and the card factory captures the copy, so cards built later see this
    // render's list even if the controller reloads in the meantime.
    const QList<CampoApi> campos = m_controller->campos;
    m_list->setRecords(int(campos.size()), [this, campos](int i) {
        const CampoApi& campo = campos.at(i);
        return CardCampo::card(campo, [this, campo] { Async::start(m_controller->onTapNavCampo(this, campo)); });
    }, m_controller->campos.leftOut());
}
