#pragma once

#include "catalogs/cultura_api.h"
#include "common/stored_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The nutrients a crop removes per unit of yield (tb_cultura_exportacao),
// each value with its own unit ("g/kg", "mg/kg", "kg/t" or "g/t").
class CulturaExportacaoApi : public StoredRecord {
public:
    std::optional<CulturaApi> cultura;
    std::optional<double> vN, vP, vK, vCa, vMg, vS, vB, vFe, vMn, vCu, vZn, vMo;
    QString uN, uP, uK, uCa, uMg, uS, uB, uFe, uMn, uCu, uZn, uMo;

    // The row's own columns; the crop stays empty (the repository loads it).
    static CulturaExportacaoApi fromColumns(const QVariantMap& row);
    // The row with the crop named by id_cultura (empty when it is gone).
    static CulturaExportacaoApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
