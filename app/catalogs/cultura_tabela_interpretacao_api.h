#pragma once

#include "catalogs/cultura_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "common/stored_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The interpretation tables of one crop inside a group
// (tb_cultura_tabela_interpretacao).
class CulturaTabelaInterpretacaoApi : public StoredRecord {
public:
    std::optional<GrupoTabelaInterpretacaoApi> grupo;
    std::optional<CulturaApi> cultura;
    QString descricao;
    std::optional<NutrienteTabelaInterpretacaoApi> tabFosforo;
    std::optional<NutrienteTabelaInterpretacaoApi> tabPotassio;

    // True when the table exists and has at least one cell.
    bool possuiTabFosforo() const { return tabFosforo && !tabFosforo->valores.isEmpty(); }
    bool possuiTabPotassio() const { return tabPotassio && !tabPotassio->valores.isEmpty(); }

    // The row's own columns; group, crop and tables stay empty (the
    // repository loads them).
    static CulturaTabelaInterpretacaoApi fromColumns(const QVariantMap& row);
    // Deep read: group, crop, then the phosphorus and potassium tables.
    static CulturaTabelaInterpretacaoApi fromMap(const QVariantMap& row);
    // Group and crop only, so that reading a nutrient table's owner never loops.
    static CulturaTabelaInterpretacaoApi fromMapSimplificado(const QVariantMap& row);
    // The row's own columns; never the nutrient tables.
    QVariantMap toMap() const;
};
