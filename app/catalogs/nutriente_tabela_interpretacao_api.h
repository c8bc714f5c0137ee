#pragma once

#include "catalogs/extrator_api.h"
#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_api.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/teor_solo.h"
#include "catalogs/unidade_medida.h"
#include "common/stored_record.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class CulturaTabelaInterpretacaoApi;

// The phosphorus (nutrient 2) or potassium (3) table of a crop table
// (tb_nutriente_tabela_interpretacao) with its matrix: classes (rows),
// ranges (columns) and cells, each list in storage order.
class NutrienteTabelaInterpretacaoApi : public StoredRecord {
public:
    // The owning crop table, read without its nutrient tables.
    std::shared_ptr<CulturaTabelaInterpretacaoApi> culturaTabela;
    std::optional<NutrienteApi> nutriente;
    std::optional<UnidadeMedida> unidade;
    std::optional<ExtratorApi> extrator;
    QList<NivelSolo> niveis;
    QList<TeorSolo> teores;
    QList<NutrienteSolo> valores;

    // The row's own columns; nothing it refers to is loaded.
    static NutrienteTabelaInterpretacaoApi fromColumns(const QVariantMap& row);
    // Deep read: owner crop table (simplified), nutrient, unit, extractor and
    // the three lists (NutrienteTabelaInterpretacaoRepository::fromRows).
    static NutrienteTabelaInterpretacaoApi fromMap(const QVariantMap& row);
    // The table's own columns only; never the lists.
    QVariantMap toMap() const;
};
