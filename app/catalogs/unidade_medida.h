#pragma once

#include "catalogs/tipo_unidade_medida.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// A unit of measure of tb_unidade (read only); the abbreviation is written
// in the "inf(" / "sup(" markup, e.g. "cmolinf(c)/dmsup(3)".
class UnidadeMedida {
public:
    UnidadeMedida() = default;
    UnidadeMedida(TipoUnidadeMedida tipo, QString abreviacao) : tipo(tipo), abreviacao(std::move(abreviacao)) {}

    std::optional<qint64> id;
    TipoUnidadeMedida tipo = TipoUnidadeMedida::analise;
    QString abreviacao;

    // Throws AppError "Tipo de Unidade de Medida desconhecido: <text>" when
    // `tipo` is missing or not one of the eight names.
    static UnidadeMedida fromMap(const QVariantMap& row);
    // The abbreviations, in order: what a unit picker shows.
    static QStringList abreviacoes(const QList<UnidadeMedida>& units);
};
