#pragma once

#include "calibration/coleta.h"
#include "calibration/enum_tipo_calibracao.h"
#include "calibration/enum_tipo_porporcional_constante.h"
#include "calibration/sprayer_record.h"
#include "calibration/velocidade.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// One sprayer calibration. The step pages, the result page and the report
// all hold the same object (CalibracaoPtr) and the same collection and
// reading objects, and the repository writes the row ids back into them. The
// history lists calibrations without collections and opens one read whole.
class Calibracao : public SprayerRecord {
public:
    std::optional<EnumTipoCalibracao> tipoCalibracao;
    std::shared_ptr<Velocidade> velocidade;
    std::optional<double> faixaAplicacao; // metres
    std::optional<double> espacamento; // centimetres between nozzles
    std::optional<double> vazaoDesejada; // L/ha
    std::optional<double> pressaoAtual; // psi
    std::optional<double> constante; // the flow meter's, automatic mode only
    EnumTipoPorporcionalConstante tipoConstante = EnumTipoPorporcionalConstante::inversa;
    QList<ColetaPtr> coletas;

    // Nozzles on the boom: the band over the spacing, cut to a whole number;
    // 0 unless both are above zero.
    int numeroBicos() const;

    // The collection the step card, the result page and the report show: the
    // newest by dataAlteracao, the later in the list on a tie; null when there
    // is none. The list's own order depends on how the pages sorted it.
    ColetaPtr coletaAtual() const;

    // The row alone: a speed record is always made (distance 50 when NULL), an
    // unknown or NULL mode reads rapido, an unknown or NULL constant type
    // inversa, NULL dates the current time. The repository loads the collections.
    static Calibracao fromMap(const QVariantMap& row);
    // Without a speed record the three velocidade_* keys are left out, so a
    // save stores NULL in them.
    QVariantMap toMap() const;
};

using CalibracaoPtr = std::shared_ptr<Calibracao>;
