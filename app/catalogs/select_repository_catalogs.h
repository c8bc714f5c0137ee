#pragma once

#include "catalogs/adubo_simples_api.h"
#include "catalogs/calcario_api.h"
#include "catalogs/cultura_api.h"
#include "catalogs/cultura_exportacao_api.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/extrator_api.h"
#include "catalogs/formulacao_adubo_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "catalogs/tipo_adubacao_api.h"
#include "catalogs/tipo_adubo_api.h"
#include "db/select_repository.h"

// What the lime-type picker answers: the type's name as shown and its code.
struct SelectCalcarioTipoOption {
    QString label;
    QString baseCode; // "CALCARIO_CALCITICO", "CALCARIO_DOLOMITICO" or "CALCARIO_MAGNESIANO"
    bool operator==(const SelectCalcarioTipoOption&) const = default;
};

struct SelectAduboSimplesArgs {
    // Content columns that must be present and not zero ("teorK", ...).
    QStringList fontes;
    // Fertilizer kind; absent or -1: every kind.
    std::optional<qint64> idTipoAdubo;
    std::optional<qint64> selected;
    bool isList = true;
};
struct SelectCalcarioArgs {
    // Only the limes of these codes (by base code, else by type text);
    // empty: every lime.
    QStringList baseCodes;
    std::optional<qint64> selected;
    bool isList = true;
};

// The catalogs' picker lists: extractors, fertilizers, limes, crops,
// interpretation groups and tables, exports, formulations.
namespace SelectRepository {

using AduboSimplesArgs = SelectAduboSimplesArgs;
using CalcarioArgs = SelectCalcarioArgs;

PickerList<ExtratorApi> selectExtrator();
PickerList<AduboSimplesApi> selectAduboSimples(const AduboSimplesArgs& args = {});
PickerList<TipoAduboApi> selectTipoAdubo(std::optional<qint64> idSelected = std::nullopt);
PickerList<CalcarioApi> selectCalcario(const CalcarioArgs& args = {});
PickerList<SelectCalcarioTipoOption> selectTipoCalcario(const std::optional<QString>& selectedBaseCode = std::nullopt);
PickerList<CulturaApi> selectCultura(const RecordArgs& args = {});
MultiPickerList<CulturaApi> selectMultiCultura(const QList<CulturaApi>& selected);
PickerList<GrupoTabelaInterpretacaoApi> selectGrupoInterpretacao(const RecordArgs& args = {});
PickerList<CulturaExportacaoApi> selectCulturaExportacao(const RecordArgs& args = {});
// No radio marks; the add action is the side menu's.
PickerList<FormulacaoAduboApi> selectFormulacaoAdubo();
PickerList<CulturaTabelaInterpretacaoApi> selectTabelaInterpretacao(std::optional<qint64> idGrupo = std::nullopt,
                                                                    std::optional<qint64> selected = std::nullopt);
PickerList<TipoAdubacaoApi> selectTipoAdubacao(const std::optional<TipoAdubacaoApi>& selected = std::nullopt);

} // namespace SelectRepository
