#pragma once

#include "farm/geo_pos.h"

#include <QHash>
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
    QList<GeoPos> select(qint64 idPerimetro) const;
    // The same for several perimeters, in one statement, keyed by perimeter.
    QHash<qint64, QList<GeoPos>> selectByPerimetros(const QList<qint64>& idsPerimetro) const;
    // Writes the points one by one in list order and sets their ids.
    bool insertList(QList<GeoPos>& pontos) const;
    // Retires the points of the perimeter (and any point without one).
    bool deleteAllByIdPerimetro(qint64 idPerimetro) const;

private:
    QString m_table;
};
