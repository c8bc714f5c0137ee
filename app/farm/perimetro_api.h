#pragma once

#include "farm/geo_pos.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A field's perimeter (tb_perimetro) with its ordered points.
class PerimetroApi {
public:
    PerimetroApi() = default;
    explicit PerimetroApi(QString uuid, std::optional<qint64> id = std::nullopt, QDateTime dataCriacao = {},
                          QList<GeoPos> pontos = {})
        : id(id), uuid(std::move(uuid)), pontos(std::move(pontos)), dataCriacao(std::move(dataCriacao))
    {
    }

    std::optional<qint64> id;
    QString uuid;
    QList<GeoPos> pontos;
    QDateTime dataCriacao;

    // The row alone; the repository loads the points.
    static PerimetroApi fromMap(const QVariantMap& row);
    // "ativo" is never written: the column default applies.
    QVariantMap toMap() const;
};
