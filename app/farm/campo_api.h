#pragma once

#include "common/seeded_record.h"
#include "farm/perimetro_api.h"
#include "farm/propriedade_api.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A field (tb_campo) with its loaded property (and owner) and perimeter.
class CampoApi : public SeededRecord {
public:
    std::optional<PropriedadeApi> propriedade;
    QString nome;
    // Hectares.
    std::optional<double> area;
    std::optional<PerimetroApi> perimetro;

    // The row's own columns; property and perimeter stay empty (the
    // repository loads them).
    static CampoApi fromColumns(const QVariantMap& row);
    // The row with its property (with its owner) and its perimeter (with its
    // active points); a missing parent leaves the reference empty.
    static CampoApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    static std::optional<CampoApi> getById(std::optional<qint64> id);
};
