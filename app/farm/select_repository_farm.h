#pragma once

#include "db/select_repository.h"
#include "farm/analise_api.h"
#include "farm/campo_api.h"
#include "farm/propriedade_api.h"
#include "farm/proprietario_api.h"
#include "farm/solicitante_api.h"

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

// The farm's picker lists: owners, properties, fields, requesters, analyses
// and the soil textures.
namespace SelectRepository {

using PropriedadeArgs = SelectPropriedadeArgs;
using CampoArgs = SelectCampoArgs;

PickerList<PropriedadeApi> selectPropriedade(const PropriedadeArgs& args = {});
PickerList<CampoApi> selectCampo(const CampoArgs& args = {});
PickerList<ProprietarioApi> selectProprietario(const RecordArgs& args = {});
PickerList<SolicitanteApi> selectSolicitante(const RecordArgs& args = {});
PickerList<QString> selectTipoSolo(const std::optional<QString>& selected = std::nullopt);
PickerList<AnaliseApi> selectAnaliseSolo(std::optional<qint64> selected = std::nullopt);
// Rows of analyses without phosphorus or texture carry a warning.
PickerList<AnaliseApi> selectAnaliseSoloAdubacao(std::optional<qint64> selected = std::nullopt);

} // namespace SelectRepository
