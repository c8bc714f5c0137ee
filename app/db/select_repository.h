#pragma once

#include "calibration/fabricante.h"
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
#include "db/picker_list.h"
#include "farm/analise_api.h"
#include "farm/campo_api.h"
#include "farm/propriedade_api.h"
#include "farm/proprietario_api.h"
#include "farm/solicitante_api.h"
#include "liming/metodo_gessagem.h"
#include "liming/usa_buffer_ph_calibration_profile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the lime-type picker answers: the type's name as shown and its code.
struct SelectCalcarioTipoOption {
    QString label;
    QString baseCode; // "CALCARIO_CALCITICO", "CALCARIO_DOLOMITICO" or "CALCARIO_MAGNESIANO"
    bool operator==(const SelectCalcarioTipoOption&) const = default;
};

// Arguments of the record pickers. `idSelected` marks the current choice;
// `isList` false drops the radio marks (the side menu's catalog lists).
struct SelectRecordArgs {
    std::optional<qint64> idSelected;
    bool isList = true;
};
struct SelectPropriedadeArgs {
    std::optional<qint64> idProprietario;
    std::optional<qint64> idSelected;
    bool isList = true;
};
struct SelectCampoArgs {
    std::optional<qint64> idPropriedade;
    std::optional<qint64> idProprietario;
    std::optional<qint64> idSelected;
    bool isList = true;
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

// The lists of every picker of the system: each call reads its records anew
// (so a record added meanwhile is listed), filters and orders them, and gives
// each row its texts in the interface language. Texts are ordered by their
// UTF-16 code units, without locale collation. The lists open with pickOne /
// pickMany (db/ui/select_picker.h); InputNutriente opens the extractor list
// itself.
//
// The repositories log their failures and answer an empty list, which the
// picker shows as "none registered".
class SelectRepository {
public:
    using RecordArgs = SelectRecordArgs;
    using PropriedadeArgs = SelectPropriedadeArgs;
    using CampoArgs = SelectCampoArgs;
    using AduboSimplesArgs = SelectAduboSimplesArgs;
    using CalcarioArgs = SelectCalcarioArgs;

    // The fixed texts the pickers use in every language.
    static const QString kOutro;                  // the last seeder maker, "Outro"
    static const QString kTituloUsaBufferProfile; // "Tabela de calibracao (Buffer pH)"

    static PickerList<ExtratorApi> selectExtrator();
    static PickerList<PropriedadeApi> selectPropriedade(const PropriedadeArgs& args = {});
    static PickerList<CampoApi> selectCampo(const CampoArgs& args = {});
    static PickerList<ProprietarioApi> selectProprietario(const RecordArgs& args = {});
    static PickerList<AduboSimplesApi> selectAduboSimples(const AduboSimplesArgs& args = {});
    static PickerList<QString> selectString(const QStringList& texts, const QString& title);
    static PickerList<TipoAduboApi> selectTipoAdubo(std::optional<qint64> idSelected = std::nullopt);
    static PickerList<QString> selectTipoSolo(const std::optional<QString>& selected = std::nullopt);
    static PickerList<SolicitanteApi> selectSolicitante(const RecordArgs& args = {});
    static PickerList<CalcarioApi> selectCalcario(const CalcarioArgs& args = {});
    static PickerList<SelectCalcarioTipoOption> selectTipoCalcario(const std::optional<QString>& selectedBaseCode =
                                                                       std::nullopt);
    static PickerList<CulturaApi> selectCultura(const RecordArgs& args = {});
    static MultiPickerList<CulturaApi> selectMultiCultura(const QList<CulturaApi>& selected);
    static PickerList<GrupoTabelaInterpretacaoApi> selectGrupoInterpretacao(const RecordArgs& args = {});
    static PickerList<CulturaExportacaoApi> selectCulturaExportacao(const RecordArgs& args = {});
    // No radio marks; the add action is the side menu's.
    static PickerList<FormulacaoAduboApi> selectFormulacaoAdubo();
    // Rows of analyses without phosphorus or texture carry a warning.
    static PickerList<AnaliseApi> selectAnaliseSoloAdubacao(std::optional<qint64> selected = std::nullopt);
    static PickerList<CulturaTabelaInterpretacaoApi> selectTabelaInterpretacao(
        std::optional<qint64> idGrupo = std::nullopt, std::optional<qint64> selected = std::nullopt);
    static PickerList<TipoAdubacaoApi> selectTipoAdubacao(const std::optional<TipoAdubacaoApi>& selected =
                                                              std::nullopt);
    static PickerList<QString> selectCulturaCalagem(const std::optional<QString>& selected = std::nullopt);
    static PickerList<double> selectpHdesejado(std::optional<double> selected = std::nullopt);
    static PickerList<double> selectDoubleList(const QList<double>& values, std::optional<double> selected,
                                               const QString& title);
    static PickerList<UsaBufferPhCalibrationProfile> selectUsaBufferCalibrationProfile(
        const std::optional<QString>& selectedKey = std::nullopt);
    static PickerList<AnaliseApi> selectAnaliseSolo(std::optional<qint64> selected = std::nullopt);
    static PickerList<MetodoGessagem> selectMetodoGessagem(std::optional<int> selected = std::nullopt);
    // Answers the maker's name.
    static PickerList<QString> selectFabricanteSemeadoras(const std::optional<QString>& selected = std::nullopt);
    static PickerList<int> selectIntList(const QList<int>& values, std::optional<int> selected, const QString& title);

    // The seeder makers as listed: by name, then "Outro" with the city "-".
    static QList<Fabricante> fabricantesSemeadoras();
    // A real as the picker's row id: the shortest text that reads back as the
    // same number, always with a point ("6.0", "5.5", "6.25").
    static QString realId(double value);
};
