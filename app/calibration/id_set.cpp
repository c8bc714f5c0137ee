/*
 * Binds a list of ids as one JSON array text, which SQLite's json_each expands inside an IN
 * clause.
 */
#include "calibration/id_set.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace IdSet {

QString in() { return u"(SELECT value FROM json_each(?))"_s; }

QVariant value(const QList<qint64>& ids)
{
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers.append(QString::number(id));
    // {3, 7} gives "[3,7]". An empty list gives "[]", for which json_each yields no rows, so the
    // IN matches nothing.
    return QVariant(u"["_s + numbers.join(u',') + u"]"_s);
}

} // namespace IdSet
