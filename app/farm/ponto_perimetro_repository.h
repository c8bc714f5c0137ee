#pragma once

#include "db/record_list.h"
#include "farm/geo_pos.h"

#include <QList>
#include <QString>

// The points of the perimeters. A point row is never deleted: points left
// out of a perimeter are retired (ativo 0).
class PontoPerimetroRepository {
public:
    explicit PontoPerimetroRepository(QString table = QStringLiteral("tb_ponto_perimetro")) : m_table(std::move(table))
    {
    }

    // The active points of the perimeter, in insertion (id) order.
    RecordList<GeoPos> select(qint64 idPerimetro) const;
    // An active point with the perimeter it belongs to (a point read keeps no
    // perimeter of its own).
    struct Ponto {
        qint64 idPerimetro = 0;
        GeoPos pos;
    };
    // The active points of several perimeters, in one statement, grouped by perimeter.
    RecordList<Ponto> selectByPerimetros(const QList<qint64>& idsPerimetro) const;
    // Writes the points one by one in list order and sets their ids.
    bool insertList(QList<GeoPos>& pontos) const;
    // Retires the points of the perimeter (and any point without one).
    bool deleteAllByIdPerimetro(qint64 idPerimetro) const;

private:
    QString m_table;
};
