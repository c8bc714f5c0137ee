#pragma once

#include <QWidget>

// One dose of the base balance result: its title in green bold and, under
// it, a right arrow with the dose in whole kilograms per hectare.
class CardResultado : public QWidget {
    Q_OBJECT
public:
    CardResultado(double dose, const QString& titulo, QWidget* parent = nullptr);
    QString textoDose() const { return m_dose; }

private:
    QString m_dose;
};
