#pragma once

#include <QAbstractButton>

class QPainter;

// A gear of a seeder: a cog with its tooth count in a round badge. Driving
// gears in the primary colour, driven ones in grey; a click reports the count.
class GearChip : public QAbstractButton {
    Q_OBJECT
public:
    GearChip(int dentes, bool motora, int size = 34, QWidget* parent = nullptr);
    int dentes() const { return m_dentes; }
    QSize sizeHint() const override;
    // Draws a chip of this size into the rectangle (a seeder's card draws
    // its gears without a widget each).
    static void paint(QPainter& painter, const QRectF& rect, int dentes, bool motora, int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_dentes;
    bool m_motora;
    int m_size;
};
