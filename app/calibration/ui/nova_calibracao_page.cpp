/*
 * Lays out the quick calibration form as rows of two tap targets, each showing a picture, a label
 * and the item's current value, with a Calcular button below. render rebuilds the whole body each
 * time the controller emits changed or the language changes, so m_items and m_calcular refer to
 * the latest widgets. A tap starts the controller's setItem coroutine for that item, and storing
 * the answer emits changed, which triggers a fresh render. The constructor connects to changed
 * before calling initController, so that first changed draws the page.
 */
#include "calibration/ui/nova_calibracao_page.h"

#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "common/async.h"
#include "kit/action_button.h"
#include "kit/asset_picture.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Item = NovaCalibracaoController::Item;

namespace {

struct ItemLook {
    Item item;
    QString picture;
    MaterialIcon::Code standIn;
    QString label;
    double turn = 0; // radians
};

// The accent colour is passed only when the asset is not found; an existing asset is given no
// colour.
QPixmap picture(const ItemLook& look)
{
    QPixmap p = AssetPicture::pixmap(look.picture, 50, look.standIn, AssetPicture::exists(look.picture)
                                                                         ? std::nullopt
                                                                         : std::optional<QColor>(Style::accent));
    // An unturned picture is returned as it is, which skips a smooth transform.
    if (look.turn == 0)
        return p;
    QTransform turn;
    turn.rotateRadians(look.turn);
    // The rotated pixmap grows to hold the turned picture. The distance picture's 0.79 radians is
    // about 45 degrees.
    return p.transformed(turn, Qt::SmoothTransformation);
}

} // namespace

NovaCalibracaoPage::NovaCalibracaoPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new NovaCalibracaoController(this))
{
    setObjectName(u"novaCalibracaoPage"_s);
    setAppBar(new AppBarApp);
    // This connection is made before initController runs, so the changed emitted there performs
    // the first render; the constructor does not call render itself.
    connect(m_controller, &NovaCalibracaoController::changed, this, &NovaCalibracaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaCalibracaoPage::render);
    m_controller->initController(std::move(calibracao));
    // The unsaved-edits check takes its snapshot from the working copy's map, which is what the
    // items edit.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->calibracao->toMap()); });
}

TapTarget* NovaCalibracaoPage::item(Item item) const
{
    const int i = int(item);
    // Targets are indexed by enum value, because render appends them in the enum's order. Before
    // the first render, or for an index past the end, the result is null.
    return i < m_items.size() ? m_items[i] : nullptr;
}

void NovaCalibracaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue nothing is rebuilt, and the previous body stays in place.
    if (!texts)
        return;
    appBar()->setTitle(texts->novaCalibracaoTitulo());
    const QList<ItemLook> looks = {
        {Item::vazaoDesejada, u"water-flow"_s, MaterialIcon::water, texts->novaCalibracaoVazaoDesejada()},
        {Item::velocidade, u"speed"_s, MaterialIcon::speed, texts->novaCalibracaoVelocidadeEquipamento()},
        {Item::espacamento, u"distance"_s, MaterialIcon::straighten, texts->novaCalibracaoDistanciaEntreBicos(), 0.79},
        {Item::pressaoAtual, u"pressure"_s, MaterialIcon::avTimer, texts->novaCalibracaoPressaoAtual()},
        {Item::tempoColeta, u"stopwatch"_s, MaterialIcon::timer, texts->novaCalibracaoTempoColeta()},
        {Item::volumeColetado, u"measuring-cup"_s, MaterialIcon::science, texts->novaCalibracaoVolumeMedioColetado()},
    };

    QVBoxLayout* column = nullptr;
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(24, 20, 24, 24), 12);
    QLabel* description = SprayerWidgets::label(texts->novaCalibracaoDescricao(), 17, QFont::Medium, Style::textStrong);
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);

    // Each render makes new targets, so the list is emptied before they are appended.
    m_items.clear();
    QHBoxLayout* row = nullptr;
    for (const ItemLook& look : looks) {
        // A new row starts here. A rule goes before every row except the first, which begins with
        // vazaoDesejada; with six items that means rules before rows two and three.
        if (!row) {
            if (look.item != Item::vazaoDesejada)
                column->addWidget(SprayerWidgets::rule());
            row = new QHBoxLayout;
            row->setSpacing(12);
        }
        auto* target = new TapTarget;
        target->setObjectName(u"novaCalibracaoItem"_s);
        target->setCursor(Qt::PointingHandCursor);
        target->setStyleSheet(u"TapTarget { border-radius: 10px; } TapTarget:hover { background: %1; }"_s.arg(
            Style::css(Style::accentWash)));
        auto* itemColumn = new QVBoxLayout(target);
        itemColumn->setContentsMargins(8, 12, 8, 12);
        itemColumn->setSpacing(6);
        auto* image = new QLabel;
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(picture(look));
        image->setFixedHeight(72);
        itemColumn->addWidget(image);
        // The label is trimmed before display, so surrounding whitespace in a translation does not
        // shift it.
        QLabel* label = SprayerWidgets::label(look.label.trimmed(), 15, QFont::Medium, Style::textStrong);
        label->setAlignment(Qt::AlignCenter);
        itemColumn->addWidget(label);
        QLabel* value = SprayerWidgets::label(m_controller->valueText(look.item, *texts), 24, QFont::Light,
                                              Style::textHint);
        value->setObjectName(u"valor"_s);
        value->setAlignment(Qt::AlignCenter);
        itemColumn->addWidget(value);
        // All labels inside the target let mouse events through, so a tap on the image or the text
        // reaches the target.
        for (QLabel* l : target->findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        const Item item = look.item;
        // The setItem coroutine is started and not awaited; redrawing happens through changed once
        // it stores.
        connect(target, &TapTarget::tapped, this, [this, item] { Async::start(m_controller->setItem(this, item)); });
        row->addWidget(target, 1);
        m_items.append(target);
        // A row is added to the column once it holds two targets, which pairs items 0–1, 2–3 and
        // 4–5.
        if (row->count() == 2) {
            column->addLayout(row);
            row = nullptr;
        }
    }
    column->addStretch();
    // The button is recreated on every render. Its action ignores calcular's result, because a
    // failure is already shown on the page.
    m_calcular = new ActionButton(texts->novaCalibracaoCalcular(), [this] { m_controller->calcular(this); });
    column->addWidget(m_calcular);
    setBody(scroll);
}
