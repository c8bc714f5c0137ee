/*
 * Builds the field editor page: a form card with owner, property, name, a perimeter block, an
 * optional perimeter thumbnail and the area, each wired to a CampoController action. The
 * controller holds the edited state. The page only reads that state in render and forwards taps
 * and edits back to it, starting the coroutine actions with Async::start. render runs again on
 * every controller change and every localization change, rebuilding the app bar actions and
 * installing a fresh card. Failures the controller reports become error snack bars, and
 * UnsavedEdits watches a snapshot of the record together with the perimeter's uuid.
 */
#include "farm/ui/campo_page.h"

#include "common/async.h"
#include "farm/polygon_painter.h"
#include "farm/ui/campo_controller.h"
#include "farm/ui/custom_polygon.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_text.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CampoPage::CampoPage(std::optional<CampoApi> campo, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CampoController(this))
{
    setObjectName(u"campoPage"_s);
    setAppBar(new AppBarApp);
    // Shown once the page is in its window: the first read runs while it is built.
    connect(m_controller, &CampoController::falha, this, [this](const QString& message) {
        // The message is captured by value because the deferred lambda runs after the signal's
        // reference argument is gone.
        QTimer::singleShot(0, this, [this, message] { SnackBarApp::show(this, message, Status::error); });
    });
    // This runs after the falha connection, so a failure during the first read still reaches the
    // snack bar.
    m_controller->initController(campo);
    // The snapshot lambda captures the controller pointer rather than the page. The perimeter's
    // uuid is listed beside the record's map and is empty when the field has no perimeter.
    UnsavedEdits::watch(this, [c = m_controller] {
        const QString perimetro = c->campo.perimetro ? c->campo.perimetro->uuid : QString();
        return QVariantList{UnsavedEdits::recordState(c->campo.toMap()), perimetro};
    });
    connect(m_controller, &CampoController::changed, this, &CampoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CampoPage::render);
    // changed is connected only after initController, so this direct call is what draws the
    // initial state.
    render();
}

// Returns a tappable block with a faint caption above a location icon and the accent "mark on map"
// text. A tap starts the controller's polygon marking, with this page as its context.
QWidget* CampoPage::perimeterBlock(const AppLocalizations& texts)
{
    auto* block = new TapTarget;
    block->setObjectName(u"campoPerimetroBloco"_s);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 8, 0, 4);
    column->setSpacing(4);
    auto* caption = new QLabel(texts.campoPerimetro(), block);
    caption->setFont(KitMetrics::font(14));
    caption->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textFaint)));
    column->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* icon = new QLabel(block);
    icon->setPixmap(MaterialIcon::pixmap(MaterialIcon::locationOn, 22, Style::accent));
    row->addWidget(icon);
    auto* mark = new QLabel(texts.campoMarcarNoMapa(), block);
    mark->setFont(KitMetrics::font(15, QFont::DemiBold));
    mark->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::accent)));
    row->addWidget(mark);
    row->addStretch(1);
    column->addLayout(row);
    connect(block, &TapTarget::tapped, this, [this] { Async::start(m_controller->marcarPoligono(this)); });
    return block;
}

void CampoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded, nothing is drawn. The LocalizationScope connection calls render
    // again once the catalogue changes.
    if (!texts)
        return;
    CampoController* c = m_controller;
    appBar()->setTitle(texts->campoTitulo());
    // render runs repeatedly, so the old actions are cleared first; otherwise each rerender would
    // add another delete action.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deleteCampo(this)); });

    // The second argument is the card's save action, which runs the controller's saveCampo.
    auto* card = new FormCard(texts->campoDadosTitulo(), [this] { Async::start(m_controller->saveCampo(this)); });

    InputItem::Args owner;
    owner.label = texts->campoProprietarioObrigatorio();
    if (c->proprietario)
        owner.value = c->proprietario->nome;
    // Tap and add start coroutines, while clear calls the controller directly. An unset owner
    // leaves the value empty.
    owner.onTap = [this] { Async::start(m_controller->setProprietario(this)); };
    owner.onClear = [this] { m_controller->deleteProprietario(); };
    owner.onAdd = [this] { Async::start(m_controller->cadastraProprietario(this)); };
    auto* ownerField = new InputItem(std::move(owner));
    ownerField->setObjectName(u"campoProprietario"_s);
    card->addField(ownerField);

    InputItem::Args property;
    property.label = texts->campoPropriedadeObrigatoria();
    if (c->campo.propriedade)
        property.value = c->campo.propriedade->nome;
    property.onTap = [this] { Async::start(m_controller->setPropriedade(this)); };
    property.onClear = [this] { m_controller->deletePropriedade(); };
    property.onAdd = [this] { Async::start(m_controller->cadastraPropriedade(this)); };
    auto* propertyField = new InputItem(std::move(property));
    propertyField->setObjectName(u"campoPropriedade"_s);
    card->addField(propertyField);

    // The field is bound to the controller's nome, and each edit is forwarded through setNome.
    card->addField(new InputText({&c->nome, texts->nomeComObrigatorio(),
                                  [this](const QString& s) { m_controller->setNome(s); }}));
    card->addField(perimeterBlock(*texts));

    // The block below dereferences campo.perimetro, so it relies on showsThumbnail being true only
    // when a perimeter is present.
    if (c->showsThumbnail()) {
        auto* thumb = new QWidget;
        thumb->setObjectName(u"campoMiniatura"_s);
        auto* row = new QHBoxLayout(thumb);
        row->setContentsMargins(0, 4, 0, 4);
        auto* box = new QFrame(thumb);
        box->setObjectName(u"campoMiniaturaFundo"_s);
        box->setStyleSheet(
            u"QFrame#campoMiniaturaFundo { background: %1; border-radius: 6px; }"_s.arg(Style::css(Style::thumbnailFrame)));
        auto* inBox = new QHBoxLayout(box);
        inBox->setContentsMargins(8, 8, 8, 8);
        // The polygon is drawn at size 100 from the perimeter's points after
        // PolygonPainter::shifted.
        inBox->addWidget(new CustomPolygon(100, PolygonPainter::shifted(c->campo.perimetro->pontos), box));
        row->addWidget(box);
        auto* remove = new QToolButton(thumb);
        remove->setObjectName(u"campoRemoverPerimetro"_s);
        remove->setAutoRaise(true);
        remove->setIcon(MaterialIcon::icon(MaterialIcon::deleteIcon, 26, Style::alert));
        remove->setIconSize(QSize(26, 26));
        remove->setToolTip(texts->confirmarExclusao());
        // The delete button removes only the perimeter through the controller. The app bar action
        // deletes the whole field.
        connect(remove, &QToolButton::clicked, this, [this] { Async::start(m_controller->deletePoligono(this)); });
        row->addWidget(remove, 0, Qt::AlignVCenter);
        row->addStretch(1);
        card->addField(thumb);
    }

    auto* areaField = new InputNumber(
        {&c->area, texts->campoAreaHaObrigatoria(), [this](double v) { m_controller->setArea(v); }, false,
         std::nullopt});
    areaField->setObjectName(u"campoArea"_s);
    card->addField(areaField);
    // Each render builds a new card and installs it on the page.
    card->install(this);
}
