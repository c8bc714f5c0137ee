#pragma once

#include "common/stored_record.h"
#include "farm/analise_api.h"
#include "liming/adubo_element.h"
#include "liming/calcario_element.h"
#include "liming/enum_metodo_calagem.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A saved liming (table calagem): the method, the analysis it was computed
// from, the inputs of its method and the doses of up to two limes and one
// potassium source. The analysis, limes and source are copies read from
// their own tables; saving a liming never writes them.
class Calagem : public StoredRecord {
public:
    bool ativo = true;
    std::optional<EnumMetodoCalagem> tipo;
    std::optional<AnaliseApi> analise;
    std::optional<CalcarioElement> calcitico;
    std::optional<CalcarioElement> dolomitico;
    std::optional<AduboElement> aduboPotassio;
    // Base balance: target shares of the CTC, %.
    std::optional<double> ca, mg, k;
    // Base saturation: the desired V2, %.
    std::optional<double> v;
    // SMP and buffer pH: the target pH.
    std::optional<double> phFinal;
    // Buffer pH: the reading of the soil report and the calibration profile.
    std::optional<double> phBuffer;
    QString usaBufferCalibrationKey;
    // Aluminium supply: the whole crop row.
    QString cultura;

    // The column map; the shared columns are camel case
    // (StoredColumns::camelCase): the creation time is now when the record
    // has none, the change time always now.
    QVariantMap toMap() const;
    // Reads a row with its analysis, limes and source
    // (CalagemRepository::fromRows). A lime, source or analysis that is gone
    // leaves its slot without it (a slot keeps its dose); a method name that
    // is not known leaves no method.
    static Calagem fromMap(const QVariantMap& row);
    // The row's own columns: the slots the row names hold their doses, the
    // analysis, limes and source are left to the repository.
    static Calagem fromColumns(const QVariantMap& row);

    // The slot a single-lime method fills: the calcitic one unless the lime
    // is dolomitic, the dolomitic one unless it is calcitic, so a lime of
    // neither kind fills both with the same dose.
    void preencherCalcario(const std::optional<CalcarioApi>& calcario, std::optional<double> dose);

    static QString tabela() { return QStringLiteral("calagem"); }
};
