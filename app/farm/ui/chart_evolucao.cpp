#include "farm/ui/chart_evolucao.h"

#include "common/date_time_format.h"
#include "common/double_format.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

namespace Zone = Style::Evolution;

QBrush gradient(const QList<QColor>& stops)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (qsizetype i = 0; i < stops.size(); ++i)
        g.setColorAt(stops.size() == 1 ? 0 : double(i) / double(stops.size() - 1), stops.at(i));
    return QBrush(g);
}

// The chart view with the painted details on top.
class EvolucaoView : public QChartView {
public:
    EvolucaoView(QChart* chart, const ChartEvolucao* owner) : QChartView(chart), m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QChartView::resizeEvent(event);
        chart()->setPlotArea(m_owner->plotArea());
    }
    void drawForeground(QPainter* p, const QRectF& rect) override
    {
        QChartView::drawForeground(p, rect);
        const ChartEvolucao::Args& a = m_owner->args();
        const QRectF plot = m_owner->plotArea();
        const double s = ChartEvolucao::kPlotHeight / a.maximo;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The band limits at the left, centred on their heights.
        QFont small = KitMetrics::font(10);
        p->setFont(small);
        p->setPen(Style::textDark);
        for (const double limit : {a.inferior, a.superior}) {
            const double y = plot.bottom() - limit * s;
            const QRectF box(plot.left() - ChartEvolucao::kLabelWidth, y - 10, ChartEvolucao::kLabelWidth, 20);
            p->drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                        u" "_s + DoubleFormat::toFormatWithFixedTwoDecimals(limit) + u" -"_s);
        }
        // The markers.
        QFont bold = KitMetrics::font(10, QFont::Bold);
        for (qsizetype i = 0; i < a.valores.size(); ++i) {
            const std::optional<double>& v = a.valores.at(i);
            if (!v || !std::isfinite(*v))
                continue;
            const QPointF c = m_owner->centroMarcador(int(i));
            const bool in = ChartEvolucao::naFaixa(*v, a.inferior, a.superior);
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
        for (qsizetype i = 0; i < a.datas.size(); ++i) {
            const QDateTime& d = a.datas.at(i);
            if (!d.isValid())
                continue;
            const double x = m_owner->centroMarcador(int(i)).x();
            const QRectF col(x - ChartEvolucao::kColumn / 2.0 + 1, top, ChartEvolucao::kColumn - 2, 14);
            p->setPen(Style::textDark);
            p->drawText(col, Qt::AlignCenter, DateTimeFormat::toFormatdd(d));
            p->drawLine(QPointF(x - 5, top + 15), QPointF(x + 5, top + 15));
            p->drawText(col.translated(0, 16), Qt::AlignCenter, DateTimeFormat::toFormatMM(d));
            p->drawLine(QPointF(x - 5, top + 31), QPointF(x + 5, top + 31));
            p->drawText(col.translated(0, 32), Qt::AlignCenter, DateTimeFormat::toFormatyy(d));
        }
        p->restore();
    }

private:
    const ChartEvolucao* m_owner;
};

} // namespace

bool ChartEvolucao::naFaixa(double valor, double inferior, double superior)
{
    return valor >= inferior && valor <= superior;
}

ChartEvolucao::ChartEvolucao(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(u"chartEvolucao"_s);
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

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundVisible(false);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    auto* x = new QValueAxis(m_chart);
    auto* y = new QValueAxis(m_chart);
    x->setRange(0, 1);
    y->setRange(0, m_args.maximo);
    for (QValueAxis* axis : {x, y}) {
        axis->setVisible(false);
        axis->setGridLineVisible(false);
    }
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    // Each zone is the area between two horizontal lines, filled top to bottom.
    const auto zone = [&](double from, double to, const QList<QColor>& stops) {
        if (!(to > from))
            return;
        auto* upper = new QLineSeries(m_chart);
        auto* lower = new QLineSeries(m_chart);
        upper->append(0, to);
        upper->append(1, to);
        lower->append(0, from);
        lower->append(1, from);
        auto* area = new QAreaSeries(upper, lower);
        area->setBrush(gradient(stops));
        area->setPen(Qt::NoPen);
        m_chart->addSeries(area);
        area->attachAxis(x);
        area->attachAxis(y);
        ++m_zonas;
    };
    zone(m_args.superior, m_args.maximo, {Zone::red, Zone::lightRed, Zone::yellow, Zone::lightGreen});
    zone(m_args.inferior, m_args.superior, {Zone::lightGreen, Zone::green, Zone::lightGreen});
    zone(0, m_args.inferior, {Zone::lightGreen, Zone::yellow, Zone::lightRed, Zone::red});

    m_view = new EvolucaoView(m_chart, this);
    m_view->setObjectName(u"chartEvolucaoView"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setStyleSheet(u"background: transparent;"_s);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room above the plot for a marker past the top, and below for the dates.
    m_view->setFixedHeight(30 + kPlotHeight + 16 + 50);
    column->addWidget(m_view);
}

QRectF ChartEvolucao::plotArea() const
{
    const double width = std::max(10.0, double(m_view->width()) - kLabelWidth);
    return QRectF(kLabelWidth, 30, width, kPlotHeight);
}

QPointF ChartEvolucao::centroMarcador(int coluna) const
{
    const QRectF plot = plotArea();
    const std::optional<double>& v = m_args.valores.value(coluna);
    const double s = kPlotHeight / m_args.maximo;
    const double y = v ? plot.bottom() - *v * s : plot.bottom();
    return QPointF(plot.left() + kLead + kColumn * coluna + kColumn / 2.0, y);
}
