/*
 * Builds the bottom sheet that resizes the map markers and runs it as a coroutine. The constructor
 * takes the stored scales; each slider row clamps its value and writes it back into the working
 * map, and slider moves update both that map and a percentage label. Close and save end the dialog
 * as rejected or accepted. showMapMarkerConfigBottomSheet reads the stored values, awaits the
 * dialog, copies the working scales only on acceptance, then saves them.
 */
#include "farm/ui/map_marker_config_sheet.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSheetMaxWidth = 640;
constexpr int kSheetHeight = 420;

// Maps each marker kind to its localized name; the empty string after the switch is reached only
// for a value none of the cases lists.
QString label(const AppLocalizations& t, MapMarkerType type)
{
    switch (type) {
    case MapMarkerType::primary:
        return t.mapaConfiguracaoMarcadorPrimario();
    case MapMarkerType::secondary:
        return t.mapaConfiguracaoMarcadorSecundario();
    case MapMarkerType::text:
        return t.mapaConfiguracaoMarcadorTexto();
    case MapMarkerType::done:
        return t.mapaConfiguracaoMarcadorConcluido();
    case MapMarkerType::pending:
        return t.mapaConfiguracaoMarcadorPendente();
    }
    return {};
}

// A wrapping, coloured label in the kit font at the given pixel size and weight, owned by the
// given parent.
QLabel* text(const QString& s, double px, int weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(s, parent);
    l->setFont(KitMetrics::font(px, weight));
    l->setStyleSheet(u"color: %1;"_s.arg(Style::css(color)));
    l->setWordWrap(true);
    return l;
}

} // namespace

double MapMarkerConfigSheet::valueOfStep(int step)
{
    // Linear map from steps 0..kSteps onto kMin..kMax; the difference is a double, so step /
    // kSteps is never integer division, and step kSteps/2 gives the midpoint.
    return MapMarkerPreferences::kMin + (MapMarkerPreferences::kMax - MapMarkerPreferences::kMin) * step / kSteps;
}

int MapMarkerConfigSheet::stepOf(double value)
{
    // Clamping first makes an out-of-range stored value land on step 0 or kSteps; rounding then
    // snaps a value between steps to the nearest one.
    const double v = MapMarkerPreferences::clampScale(value);
    return int(std::lround((v - MapMarkerPreferences::kMin) / (MapMarkerPreferences::kMax - MapMarkerPreferences::kMin)
                           * kSteps));
}

// Rounds to a whole percent, half away from zero: 0.375 becomes "38%".
QString MapMarkerConfigSheet::percent(double value) { return QString::number(std::lround(value * 100)) + u"%"_s; }

MapMarkerConfigSheet::MapMarkerConfigSheet(QWidget* context, QMap<MapMarkerType, double> scales)
    : OverlayDialog(context), m_scales(std::move(scales))
{
    setObjectName(u"mapMarkerConfigSheet"_s);
    const AppLocalizations& t = *LocalizationScope::instance().catalogue();
    auto* panel = new QWidget(this);
    panel->setObjectName(u"mapMarkerConfigPanel"_s);
    panel->setStyleSheet(u"QWidget#mapMarkerConfigPanel { background: %1; border-top-left-radius: 16px;"
                         " border-top-right-radius: 16px; }"_s.arg(Style::css(Style::surface)));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 8, 0, 12);
    outer->setSpacing(0);

    // A 40 by 4 rounded bar centred at the top of the panel; nothing is connected to it.
    auto* handle = new QWidget(panel);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(u"background: %1; border-radius: 2px;"_s.arg(Style::css(Style::border)));
    outer->addWidget(handle, 0, Qt::AlignHCenter);

    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"mapMarkerConfigContent"_s);
    content->setStyleSheet(u"QWidget#mapMarkerConfigContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 12, 24, 8);
    column->setSpacing(8);
    column->addWidget(text(t.mapaConfiguracaoTitulo(), 18, QFont::Bold, Style::textStrong, content));
    column->addWidget(text(t.mapaConfiguracaoDescricao(), 14, QFont::Normal, Style::textStrong, content));
    column->addSpacing(8);
    // Only primary and secondary get sliders; any other kinds in the map pass through unchanged
    // into scales().
    for (MapMarkerType type : {MapMarkerType::primary, MapMarkerType::secondary})
        column->addWidget(sliderRow(type, content));
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 8, 24, 0);
    buttons->setSpacing(12);
    auto* close = new QPushButton(t.modalBotaoFechar(), panel);
    close->setObjectName(u"mapMarkerConfigClose"_s);
    close->setCursor(Qt::PointingHandCursor);
    close->setFont(KitMetrics::font(15, QFont::DemiBold));
    close->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                         " border-radius: 20px; min-height: 40px; }"_s.arg(Style::css(Style::accent)));
    auto* save = new QPushButton(t.salvar(), panel);
    save->setObjectName(u"mapMarkerConfigSave"_s);
    save->setCursor(Qt::PointingHandCursor);
    save->setFont(KitMetrics::font(15, QFont::DemiBold));
    save->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 20px;"
                        " min-height: 40px; }"_s.arg(Style::css(Style::accent), Style::css(Style::onAccent)));
    buttons->addWidget(close, 1);
    buttons->addWidget(save, 1);
    outer->addLayout(buttons);
    // The caller reads scales() only when the result is Accepted, so close discards slider moves.
    connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(save, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    setDefaultAction(save);

    setBottomSheet(panel, kSheetMaxWidth, kSheetHeight);
}

QWidget* MapMarkerConfigSheet::sliderRow(MapMarkerType type, QWidget* parent)
{
    const AppLocalizations& t = *LocalizationScope::instance().catalogue();
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    // A kind missing from the map starts at kDefault; the clamped value is written back so
    // scales() already returns it even if the slider never moves.
    const double value = MapMarkerPreferences::clampScale(m_scales.value(type, MapMarkerPreferences::kDefault));
    m_scales[type] = value;
    auto* head = new QHBoxLayout;
    head->addWidget(text(label(t, type), 15, QFont::DemiBold, Style::textStrong, row), 1);
    auto* shown = text(percent(value), 15, QFont::DemiBold, Style::accent, row);
    shown->setObjectName(u"mapMarkerScale_"_s + mapMarkerTypeKey(type));
    shown->setWordWrap(false);
    head->addWidget(shown);
    column->addLayout(head);

    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(text(t.mapaConfiguracaoPequeno(), 13, QFont::Normal, Style::textHint, row));
    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(u"mapMarkerSlider_"_s + mapMarkerTypeKey(type));
    slider->setRange(0, kSteps);
    // The value is set before valueChanged is connected, so no initial signal fires and the
    // working value stays the clamped, unsnapped one until the person moves the slider.
    slider->setValue(stepOf(value));
    slider->setStyleSheet(u"QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
                          "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                          "QSlider::handle:horizontal { background: %2; width: 18px; height: 18px; margin: -7px 0;"
                          " border-radius: 9px; }"_s.arg(Style::css(Style::surfaceSunken), Style::css(Style::accent)));
    m_sliders.insert(type, slider);
    line->addWidget(slider, 1);
    line->addWidget(text(t.mapaConfiguracaoGrande(), 13, QFont::Normal, Style::textHint, row));
    column->addLayout(line);
    // Each move replaces the working value with the step's exact value, so after any move the
    // value is one of the kSteps + 1 steps.
    connect(slider, &QSlider::valueChanged, this, [this, type, shown](int step) {
        m_scales[type] = valueOfStep(step);
        shown->setText(percent(m_scales[type]));
    });
    return row;
}

QCoro::Task<bool> showMapMarkerConfigBottomSheet(QWidget* page)
{
    // Tracks whether the page is destroyed during the awaits below.
    QPointer<QWidget> alive(page);
    MapMarkerPreferences prefs;
    // The plain scale is the fallback for kinds that have no per-page value.
    const double fallback = co_await prefs.readScale();
    const QMap<MapMarkerType, double> stored = co_await prefs.readPageScales(fallback);
    if (!alive)
        co_return false;
    // The sheet is parented to the page and can be destroyed while the dialog runs, hence the
    // QPointer; run receives the plain pointer.
    QPointer<MapMarkerConfigSheet> sheet = new MapMarkerConfigSheet(page, stored);
    QDialog* dialog = sheet.data();
    const int result = co_await OverlayDialog::run(dialog);
    std::optional<QMap<MapMarkerType, double>> accepted;
    // Scales are copied before deleteLater, which defers destruction to the event loop.
    if (sheet) {
        if (result == QDialog::Accepted)
            accepted = sheet->scales();
        sheet->deleteLater();
    }
    if (!accepted)
        co_return false;
    const QMap<MapMarkerType, double> chosen = *accepted;
    const bool saved = co_await prefs.savePageScales(chosen);
    // True only when the save succeeded and the page still exists; a save that completes after the
    // page is gone still returns false.
    co_return saved && alive;
}
