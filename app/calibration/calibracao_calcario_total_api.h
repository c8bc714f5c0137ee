#pragma once

#include "calibration/lime_spreader_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// One lime-spreader calibration by total collection (table
// tb_calibracao_calcario_total): a measured run and the lime let out over it.
class CalibracaoCalcarioTotalApi : public LimeSpreaderRecord {
public:
    QString equipamento; // null when never typed
    std::optional<double> distancia; // m
    std::optional<double> tempo; // s
    std::optional<double> velocidade; // km/h
    std::optional<double> dosagem; // kg/ha
    std::optional<double> faixa; // swath width, m
    std::optional<double> pesoColeta; // kg collected over the run

    static QString tabela() { return QStringLiteral("tb_calibracao_calcario_total"); }

    static CalibracaoCalcarioTotalApi fromMap(const QVariantMap& row);
    // The mass column keeps its camel-case name, pesoColeta.
    QVariantMap toMap() const;
};
