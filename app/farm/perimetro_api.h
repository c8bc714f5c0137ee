#pragma once

#include "common/stored_record.h"
#include "farm/geo_pos.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A field's perimeter (tb_perimetro) with its ordered points.
class PerimetroApi : public StoredRecord {
public:
    PerimetroApi() = default;
    explicit PerimetroApi(QString uuid, std::optional<qint64> id = std::nullopt, QDateTime dataCriacao = {},
                          QList<GeoPos> pontos = {})
        : pontos(std::move(pontos))
    {
        this->id = id;
        this->uuid = std::move(uuid);
        this->dataCriacao = std::move(dataCriacao);
    }

    QList<GeoPos> pontos;

    // The row alone; the repository loads the points.
    static PerimetroApi fromMap(const QVariantMap& row);
    // "ativo" is never written: the column default applies.
    QVariantMap toMap() const;
};
