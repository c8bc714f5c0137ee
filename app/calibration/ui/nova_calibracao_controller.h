#pragma once

#include "calibration/calibracao.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppLocalizations;
class QWidget;

// The quick calibration form: six values, each entered on the keypad, on a
// copy of the record; "Calcular" saves the copy and only then puts it into
// the record the form was opened on (held by other pages too).
class NovaCalibracaoController : public QObject {
    Q_OBJECT
public:
    // The form's items, in the order shown.
    enum class Item { vazaoDesejada, velocidade, espacamento, pressaoAtual, tempoColeta, volumeColetado };
    // How an item asks for its value; tests answer in place of the keypad.
    using Ask = std::function<QCoro::Task<std::optional<double>>(QWidget* context, std::optional<double> value,
                                                                 QString title, QString unit)>;

    explicit NovaCalibracaoController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;
    Ask ask;

    // A copy of the record, given a speed record of 50 m when it has none;
    // without one, a new record with no mode and a speed record too.
    void initController(CalibracaoPtr record);

    // The value an item shows: the number with two decimals and its unit,
    // "_" and the unit while empty; the volume shows nothing.
    QString valueText(Item item, const AppLocalizations& texts) const;
    std::optional<double> value(Item item) const;

    // Asks for the item's value and stores what comes back (nothing clears it).
    QCoro::Task<> setItem(QWidget* page, Item item);
    void store(Item item, std::optional<double> value);
    // Why a value cannot be an item's (0 where the calculation divides by it, a
    // value outside its range); nothing when it can.
    static std::optional<QString> failure(Item item, double value, const AppLocalizations& texts);

    // Saves and closes the page; a failed save shows an error and stays.
    bool calcular(QWidget* page);

signals:
    void changed();

private:
    CalibracaoPtr m_original;
};
