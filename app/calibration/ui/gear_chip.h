#pragma once

#include <QAbstractButton>

// A gear of a seeder: a cog with its tooth count in a round badge. Driving
// gears in the primary colour, driven ones in grey; a click reports the count.
class GearChip : public QAbstractButton {
    Q_OBJECT
public:
    GearChip(int dentes, bool motora, int size = 34, QWidget* parent = nullptr);
    int dentes() const { return m_dentes; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_dentes;
    bool m_motora;
    int m_size;
};
