#pragma once

#include "db/record_list.h"

#include <QList>

#include <optional>

// The gears of the seeders: one row per tooth count in tb_plantadeira_motora
// (driving, undated) and tb_plantadeira_movida (driven, dated). Errors of the
// database reach the caller.
class EngrenagemRepository {
public:
    // The seeder's counts in storage order; only those equal to `dentes` when given.
    RecordList<int> selectMotora(qint64 idPlantadeira, std::optional<int> dentes = std::nullopt) const;
    RecordList<int> selectMovida(qint64 idPlantadeira, std::optional<int> dentes = std::nullopt) const;
    // Adds the count unless the seeder has it already.
    void insertMotora(qint64 idPlantadeira, int dentes) const;
    void insertMovida(qint64 idPlantadeira, int dentes) const;
    // Removes the seeder's rows of that count.
    void deleteMotora(qint64 idPlantadeira, int dentes) const;
    void deleteMovida(qint64 idPlantadeira, int dentes) const;
};
