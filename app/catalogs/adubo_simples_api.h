#pragma once

#include "catalogs/tipo_adubo_api.h"
#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A simple fertilizer or nutrient source (tb_adubo_simples). `nome` holds
// the display name: a seeded fertilizer's name in the interface language.
class AduboSimplesApi : public SeededRecord {
public:
    std::optional<TipoAduboApi> tipoAdubo;
    std::optional<double> eficiencia;
    std::optional<double> materiaOrganica;
    QString nome;
    QString formula;
    std::optional<double> teorN, teorP, teorK, teorCa, teorMg, teorS;

    // The row's own columns; the fertilizer type stays empty (the repository
    // loads it).
    static AduboSimplesApi fromColumns(const QVariantMap& row);
    // The row with the fertilizer type named by id_tipo_adubo (empty when it is gone).
    static AduboSimplesApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;

    // The contents that are not zero, e.g. "9% de N - 48% de Pinf(2)Oinf(5) ".
    QString descricao() const;
};
