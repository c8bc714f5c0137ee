#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "report/report_block.h"

class AppLocalizations;

// An interpretation table drawn as a matrix: availability classes as rows,
// content classes as columns, the cells' mg/dm³ ranges (the critical class's
// upper bounds in bold). Cells that name no class are left out; a class with
// fewer cells than columns is padded with empty cells.
namespace TabelaNutriente {

ReportBlockPtr make(const NutrienteTabelaInterpretacaoApi& tabela, const AppLocalizations& texts);

// "15,00-35,00%", ">60,00", "<10,00" or "" for one content class.
QString teor(const TeorSolo& teor, const QString& locale);
// The column title by the first content class.
QString tituloColunas(const NutrienteTabelaInterpretacaoApi& tabela, const AppLocalizations& texts);

} // namespace TabelaNutriente
