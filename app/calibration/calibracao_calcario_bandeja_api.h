#pragma once

#include "calibration/lime_spreader_record.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One lime-spreader calibration by trays (table tb_calibracao_calcario_bandeja).
// The four results are all set by the last calculation or all empty.
class CalibracaoCalcarioBandejaApi : public LimeSpreaderRecord {
public:
    QString equipamento; // null when never typed
    std::optional<double> largura; // tray width, cm
    std::optional<double> comprimento; // tray length, cm
    std::optional<double> velocidade; // km/h
    std::optional<double> dosagem; // wanted dose, kg/ha
    std::optional<double> dosagemAtual; // kg/ha
    std::optional<double> velocidadeIdeal; // km/h
    std::optional<double> proporcaoIdeal; // carried unchanged from the row
    std::optional<double> diferenca; // kg/ha
    std::optional<double> porcentagem; // %
    QList<double> pesos; // g, in weighing order

    bool temResultado() const { return dosagemAtual.has_value(); }
    // Runs the calculation on the record's own inputs; false, and the results
    // emptied, when an input is missing or not usable.
    bool calcular();
    void limparResultado();

    // pesos is JSON text; a NULL reads as no masses, anything but an array of
    // numbers throws.
    static QString tabela() { return QStringLiteral("tb_calibracao_calcario_bandeja"); }

    static CalibracaoCalcarioBandejaApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
