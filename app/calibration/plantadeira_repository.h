#pragma once

#include "calibration/plantadeira_api.h"
#include "db/record_list.h"

// The seeders with their gears. Each write is one transaction: a failure
// leaves the tables as they were and the record's id unchanged. Errors of the
// database reach the caller, whose page reports them.
class PlantadeiraRepository {
public:
    // Stores the seeder row (insert, or replace by id or uuid), then the
    // counts of its lists that are not stored yet (driven first); writes the
    // row id into the record and answers it.
    PlantadeiraApi& insertApi(PlantadeiraApi& plantadeira) const;
    // Every seeder in storage order with its gear lists.
    RecordList<PlantadeiraApi> selectApi() const;
    std::optional<PlantadeiraApi> selectApiById(qint64 id) const;
    // Removes the seeder's gear rows (those the record lists and any other)
    // and the seeder row; true when the seeder row went. A record never saved removes nothing.
    bool deleteApi(const PlantadeiraApi& plantadeira) const;

    // One gear row: its seeder and its tooth count (`column`, "motora" or "movida").
    struct Engrenagem {
        std::optional<qint64> idPlantadeira;
        int dentes = 0;
    };
    static Engrenagem engrenagem(const QVariantMap& row, const QString& column);
};
