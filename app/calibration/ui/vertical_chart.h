#pragma once

#include <QWidget>

// One bar of the tray masses' chart: a frame 20 wide and 100 high, filled
// from the bottom to its fill value (2 less above 2, leaving room for the
// frame), and its label under it, turned about -62 degrees.
class VerticalChart : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxHeight = 100;

    VerticalChart(double fill, const QString& label, QWidget* parent = nullptr);
    double fill() const { return m_fill; }
    QString label() const { return m_label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fill;
    QString m_label;
};
