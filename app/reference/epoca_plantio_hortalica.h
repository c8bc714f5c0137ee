#pragma once

#include "reference/colheita.h"
#include "reference/epoca_plantio.h"
#include "reference/espacamento.h"
#include "reference/producao_m2.h"

#include <QList>

// One vegetable of the planting-season table.
struct EpocaPlantioHortalica {
    std::optional<QString> cultura;
    std::optional<EpocaPlantio> epocaPlantio;
    std::optional<Espacamento> espacamento;
    std::optional<Colheita> colheita;
    std::optional<ProducaoM2> producaoM2;

    // A missing part stays absent; throws FormatoJsonError on a value of the
    // wrong type.
    static EpocaPlantioHortalica fromMap(const JsonValue& map);
    // The 48 vegetables of the built-in table, in its order: new records on
    // every call.
    static QList<EpocaPlantioHortalica> getTabelas();
};
