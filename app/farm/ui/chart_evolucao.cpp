/*
 * Draws the evolution chart for one measure: a title, then a zone chart whose coloured bands mark
 * the value range, with markers and dates painted on top. The constructor builds up to three zones
 * from inferior, superior and maximo. It hands AppExtras a plotArea callback and a foreground
 * painter; without AppExtras, a label takes the chart's place. plotArea, centroMarcador and
 * paintDetails share one geometry: the plot starts kLabelWidth from the left and 30 from the top,
 * and value i sits in column i after kLead.
 */
#include "farm/ui/chart_evolucao.h"

#include "common/date_time_format.h"
#include "common/double_format.h"
#include "kit/app_extras.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

namespace Zone = Style::Evolution;

} // namespace

bool ChartEvolucao::naFaixa(double valor, double inferior, double superior)
{
    // Both ends count as inside: for the band 5.0 to 6.0, both 5.0 and 6.0 are in range.
    return valor >= inferior && valor <= superior;
}

ChartEvolucao::ChartEvolucao(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(u"chartEvolucao"_s);
    // Zero, negative and NaN maximums become 1. maximo divides kPlotHeight to give the vertical
    // scale.
    if (!(m_args.maximo > 0))
        m_args.maximo = 1;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QLabel(m_args.titulo, this);
    title->setObjectName(u"chartEvolucaoTitulo"_s);
    title->setFont(KitMetrics::font(16, QFont::Bold));
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(16, 16, 16, 16);
    titleRow->addWidget(title);
    column->addLayout(titleRow);

    // Each zone is the area between two heights, filled top to bottom.
    AppExtras::ZoneChart chart;
    chart.maximo = m_args.maximo;
    const auto zone = [&](double from, double to, const QList<QColor>& stops) {
        // A zone whose top is not above its bottom is skipped. For example, inferior 0 drops the
        // bottom zone, and m_zonas then counts two.
        if (to > from)
            chart.zones.append({from, to, stops});
    };
    // Above the band, the stops run from red down to light green. Below it, they mirror that
    // order, so the colour turns red away from the band on both sides.
    zone(m_args.superior, m_args.maximo, {Zone::red, Zone::lightRed, Zone::yellow, Zone::lightGreen});
    zone(m_args.inferior, m_args.superior, {Zone::lightGreen, Zone::green, Zone::lightGreen});
    zone(0, m_args.inferior, {Zone::lightGreen, Zone::yellow, Zone::lightRed, Zone::red});
    m_zonas = int(chart.zones.size());
    chart.plotArea = [this] { return plotArea(); };
    chart.foreground = [this](QPainter* p) { paintDetails(p); };

    if (AppExtras* extras = AppExtras::instance()) {
        m_view = extras->createZoneChart(std::move(chart), this);
        m_view->setObjectName(u"chartEvolucaoView"_s);
        m_view->setStyleSheet(u"background: transparent;"_s);
    } else {
        // The unavailable text comes from the parent's localizations, falling back to t().
        const AppLocalizations* texts = AppLocalizations::of(parent);
        auto* missing = new QLabel(texts ? texts->avisoFuncionalidadesIndisponiveisTitulo()
                                                : t().avisoFuncionalidadesIndisponiveisTitulo(), this);
        missing->setObjectName(u"chartEvolucaoIndisponivel"_s);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        m_view = missing;
    }
    // Room above the plot for a marker past the top, and below for the dates.
    m_view->setFixedHeight(30 + kPlotHeight + 16 + 50);
    column->addWidget(m_view);
}

QRectF ChartEvolucao::plotArea() const
{
    // The width never drops below 10, so the plot keeps a size even when the view is narrower than
    // the labels.
    const double width = std::max(10.0, double(m_view ? m_view->width() : 0) - kLabelWidth);
    return QRectF(kLabelWidth, 30, width, kPlotHeight);
}

QPointF ChartEvolucao::centroMarcador(int coluna) const
{
    const QRectF plot = plotArea();
    // QList::value returns an empty optional past the end, so a column with no value is placed on
    // the plot's bottom.
    const std::optional<double>& v = m_args.valores.value(coluna);
    // The scale s is in pixels per unit, so a value equal to maximo lands on the plot's top and
    // zero lands on its bottom.
    const double s = kPlotHeight / m_args.maximo;
    const double y = v ? plot.bottom() - *v * s : plot.bottom();
    // The centre is the middle of column coluna. Column 2, for example, is at left + kLead + 2.5 *
    // kColumn.
    return QPointF(plot.left() + kLead + kColumn * coluna + kColumn / 2.0, y);
}

void ChartEvolucao::paintDetails(QPainter* p) const
{
    const Args& a = m_args;
    const QRectF plot = plotArea();
    const double s = kPlotHeight / a.maximo;
    p->setRenderHint(QPainter::Antialiasing);
    // The band limits at the left, centred on their heights.
    QFont small = KitMetrics::font(10);
    p->setFont(small);
    p->setPen(Style::textDark);
    for (const double limit : {a.inferior, a.superior}) {
        const double y = plot.bottom() - limit * s;
        // Each label box is kLabelWidth wide, sits left of the plot and is 20 high, centred on the
        // limit's height.
        const QRectF box(plot.left() - kLabelWidth, y - 10, kLabelWidth, 20);
        p->drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                    u" "_s + DoubleFormat::toFormatWithFixedTwoDecimals(limit) + u" -"_s);
    }
    // The markers.
    QFont bold = KitMetrics::font(10, QFont::Bold);
    for (qsizetype i = 0; i < a.valores.size(); ++i) {
        const std::optional<double>& v = a.valores.at(i);
        // Missing values and non-finite ones such as NaN or infinity get no marker.
        if (!v || !std::isfinite(*v))
            continue;
        const QPointF c = centroMarcador(int(i));
        const bool in = naFaixa(*v, a.inferior, a.superior);
        // An in-range value gets a green circle with an onAccent outline and text. One outside the
        // band gets a surface-coloured circle with a red outline and dark text, and both cases get
        // a 34-by-2 tick through the centre.
        const QColor mark = in ? Style::onAccent : Zone::red;
        p->setPen(Qt::NoPen);
        p->setBrush(mark);
        p->drawRect(QRectF(c.x() - 17, c.y() - 1, 34, 2));
        const QRectF circle(c.x() - 13, c.y() - 13, 26, 26);
        p->setBrush(in ? Zone::green : Style::surface);
        p->setPen(QPen(in ? Style::onAccent : Zone::red, 2));
        p->drawEllipse(circle);
        const QString text = DoubleFormat::toFormatWithFixedTwoDecimals(*v);
        QFont f = bold;
        const QFontMetricsF fm(f);
        // The font shrinks so the text fits 22 pixels inside the 26-pixel circle. Text 44 wide
        // gives fit 0.5 and halves the pixel size, which never drops below 5.
        const double fit = 22.0 / std::max(1.0, fm.horizontalAdvance(text));
        if (fit < 1)
            f.setPixelSize(std::max(5, int(f.pixelSize() * fit)));
        p->setFont(f);
        p->setPen(in ? Style::onAccent : Style::textDark);
        p->drawText(circle, Qt::AlignCenter, text);
    }
    // The dates under the plot: day, month, two-digit year, with rules between.
    p->setFont(small);
    const double top = plot.bottom() + 16;
    // Dates use their own list, so a date is drawn under its column even when that column has no
    // value.
    for (qsizetype i = 0; i < a.datas.size(); ++i) {
        const QDateTime& d = a.datas.at(i);
        if (!d.isValid())
            continue;
        const double x = centroMarcador(int(i)).x();
        const QRectF col(x - kColumn / 2.0 + 1, top, kColumn - 2, 14);
        p->setPen(Style::textDark);
        p->drawText(col, Qt::AlignCenter, DateTimeFormat::toFormatdd(d));
        // Short rules 10 wide at 15 and 31 below the top separate the day, the month and the year.
        p->drawLine(QPointF(x - 5, top + 15), QPointF(x + 5, top + 15));
        p->drawText(col.translated(0, 16), Qt::AlignCenter, DateTimeFormat::toFormatMM(d));
        p->drawLine(QPointF(x - 5, top + 31), QPointF(x + 5, top + 31));
        p->drawText(col.translated(0, 32), Qt::AlignCenter, DateTimeFormat::toFormatyy(d));
    }
}
