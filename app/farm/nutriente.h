#pragma once

#include "catalogs/extrator_api.h"
#include "farm/en_nutriente.h"

#include <QString>

#include <optional>

// One measured value of an analysis with its unit (an abbreviation in the
// formula markup) and, for K and P, its extractor.
class Nutriente {
public:
    Nutriente() = default;
    Nutriente(EnNutriente nutriente, std::optional<double> valor = std::nullopt, QString unidade = {})
        : valor(valor), unidade(std::move(unidade)), nutriente(nutriente)
    {
    }

    std::optional<double> valor;
    QString unidade;
    std::optional<ExtratorApi> extrator;
    EnNutriente nutriente = EnNutriente::outro;

    static inline const QString kCmolc = QStringLiteral("cmolinf(c)/dmsup(3)");
    static inline const QString kMmolc = QStringLiteral("mmolinf(c)/dmsup(3)");
    static inline const QString kMgDm3 = QStringLiteral("mg/dmsup(3)");
    static inline const QString kGDm3 = QStringLiteral("g/dmsup(3)");

    // The value in cmolc/dm³ and in mg/dm³. Nothing when there is no value,
    // and nothing when the conversion has no meaning for the element (H+Al
    // has no molar mass, so it converts only between cmolc and mmolc): a
    // dose must never be computed from a number that is not one. A unit
    // text outside the four analysis units passes the value unchanged.
    std::optional<double> valorCmolCdm3() const;
    std::optional<double> valormgdm3() const;
    // The number that, stored in this nutrient's unit, means `cmolc`
    // cmolc/dm³: the inverse of valorCmolCdm3. Nothing where that one has
    // no conversion.
    std::optional<double> valorNaUnidade(double cmolc) const;
};
