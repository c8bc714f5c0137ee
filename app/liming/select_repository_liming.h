#pragma once

#include "db/select_repository.h"
#include "liming/metodo_gessagem.h"
#include "liming/usa_buffer_ph_calibration_profile.h"

// The liming's picker lists: the crops of the liming, the desired pH, the
// buffer-pH calibration profiles and the gypsum methods.
namespace SelectRepository {

// The fixed title of the buffer-pH profiles in every language.
extern const QString kTituloUsaBufferProfile; // "Tabela de calibracao (Buffer pH)"

PickerList<QString> selectCulturaCalagem(const std::optional<QString>& selected = std::nullopt);
PickerList<double> selectpHdesejado(std::optional<double> selected = std::nullopt);
PickerList<UsaBufferPhCalibrationProfile> selectUsaBufferCalibrationProfile(
    const std::optional<QString>& selectedKey = std::nullopt);
PickerList<MetodoGessagem> selectMetodoGessagem(std::optional<int> selected = std::nullopt);

} // namespace SelectRepository
