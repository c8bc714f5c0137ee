#pragma once

#include "farm/perimetro_api.h"
#include "farm/propriedade_api.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A field (tb_campo) with its loaded property (and owner) and perimeter.
class CampoApi {
public:
    std::optional<qint64> id;
    QString uuid;
    std::optional<PropriedadeApi> propriedade;
    QString nome;
    // Hectares.
    std::optional<double> area;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    std::optional<PerimetroApi> perimetro;
    QDateTime dataCriacao;

    // Loads the property (with its owner) and the perimeter (with its
    // active points); a missing parent leaves the reference empty.
    static CampoApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    static std::optional<CampoApi> getById(std::optional<qint64> id);
};
