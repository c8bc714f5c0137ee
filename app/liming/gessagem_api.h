#pragma once

#include "common/stored_record.h"
#include "farm/analise_api.h"
#include "liming/metodo_gessagem.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A gypsum calculation (table tb_gessagem): the method, the analysis its
// values were taken from and the inputs of every method. All inputs stay
// whatever the method, so a record switched to another method keeps the
// values of the first; only the chosen method's inputs count. The dose is
// computed, never stored.
class GessagemApi : public StoredRecord {
public:
    std::optional<MetodoGessagem> metodo;
    std::optional<AnaliseApi> analise;
    // Clay, % (methods 1 and 2).
    std::optional<double> teorArgila;
    // Current and desired base saturation, % (method 3).
    std::optional<double> v1;
    std::optional<double> v2;
    // CTC at pH 7, cmolc/dm³ (method 3).
    std::optional<double> ctc;
    // Effective CTC and calcium, cmolc/dm³ (method 4).
    std::optional<double> ctcE;
    std::optional<double> ca;

    // The desired saturation of the 20-40 cm layer a form starts with.
    static constexpr double kV2Padrao = 50.0;

    // kg/ha of gypsum by the method, never below 0: a method whose arithmetic
    // gives 0 or less (V1 at or above V2, Ca at or above 0.6 × CTCe) answers 0,
    // the soil needs none. Nothing without a method, without one of the
    // method's inputs, with an input below 0, or when the result is not a
    // finite number.
    std::optional<double> getTotalGesso() const;
    // A dose was computed and it is 0: no gypsum is needed.
    bool semNecessidadeDeGesso() const;

    // The column map: id, uuid, idMetodoGessagem, idAnalise, the six inputs
    // (null when absent), data_criacao (now when the record has none) and
    // data_alteracao (now).
    QVariantMap toMap() const;
    // The row's own columns; the analysis is left to the repository. A
    // method id that names no method leaves no method. A value of the wrong
    // kind throws AppError naming its column.
    static GessagemApi fromColumns(const QVariantMap& row);

    static QString tabela() { return QStringLiteral("tb_gessagem"); }
};
