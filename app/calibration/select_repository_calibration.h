#pragma once

#include "calibration/fabricante.h"
#include "db/select_repository.h"

// The calibration's picker lists: the seeder makers.
namespace SelectRepository {

// The fixed name of the last seeder maker in every language, "Outro".
extern const QString kOutro;

// Answers the maker's name.
PickerList<QString> selectFabricanteSemeadoras(const std::optional<QString>& selected = std::nullopt);
// The seeder makers as listed: by name, then "Outro" with the city "-".
QList<Fabricante> fabricantesSemeadoras();

} // namespace SelectRepository
