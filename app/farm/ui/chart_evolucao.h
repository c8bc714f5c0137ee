#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

// One evolution chart: the title, the plot from 0 to `maximo` (200 px high)
// over three gradient zones (above the ideal band, the band, below it), the
// band's limits at the left, one marker per analysis with its value (green
// inside the band, limits included; white with red outside), and the dates
// under the plot. The zones are chart series (AppExtras); the limits, markers
// and dates are painted over the chart, so a value above the axis still shows
// above the plot with its real number. Without the chart library, a line says
// so in place of the plot.
class QPainter;

class ChartEvolucao : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString titulo;
        QList<QDateTime> datas;
        QList<std::optional<double>> valores; // nothing: no marker in that column
        double maximo = 1;
        double inferior = 0;
        double superior = 1;
    };

    static constexpr int kPlotHeight = 200;
    static constexpr int kLabelWidth = 30; // the band labels' column
    static constexpr int kLead = 20;       // before the first column
    static constexpr int kColumn = 60;
    static constexpr int kMarker = 30;

    explicit ChartEvolucao(Args args, QWidget* parent = nullptr);

    const Args& args() const { return m_args; }
    static bool naFaixa(double valor, double inferior, double superior);
    // The number of zones drawn (no lower zone for a band from 0).
    int zonas() const { return m_zonas; }
    // The chart (a QChartView of the extras library), or the line in its place.
    QWidget* view() const { return m_view; }
    // Where a marker's centre stands in the chart view (x, y), for a column.
    QPointF centroMarcador(int coluna) const;
    // The plot's rectangle in the chart view.
    QRectF plotArea() const;

private:
    void paintDetails(QPainter* p) const;

    Args m_args;
    QWidget* m_view = nullptr;
    int m_zonas = 0;
};
