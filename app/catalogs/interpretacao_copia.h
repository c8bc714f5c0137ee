#pragma once

#include "catalogs/cultura_api.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"

#include <QList>

// Writes of the group screen: new crop tables and copies of a crop table,
// each all or nothing (a failure leaves no row of it, logged under
// "app.exceptions").
namespace InterpretacaoCopia {

// For each crop, a copy of the crop table in the group: a new crop table
// (new uuid, the copy's time), then its phosphorus and potassium tables if
// it has them (the source's times), their classes and ranges, and their
// cells (new uuids, the copy's time) pointing to the copy's own classes
// and ranges. A cell whose class or range is not one of its table's keeps
// its old id. No crop: nothing is written (true).
bool copiar(const CulturaTabelaInterpretacaoApi& fonte, const GrupoTabelaInterpretacaoApi& grupo,
            const QList<CulturaApi>& culturas);

// One new crop table per crop, in the group, with the description.
bool novasTabelas(const GrupoTabelaInterpretacaoApi& grupo, const QList<CulturaApi>& culturas,
                  const QString& descricao);

} // namespace InterpretacaoCopia
