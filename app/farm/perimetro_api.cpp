/*
 * Moves a perimeter between a database row and the record through StoredRecord's readStored and
 * writeStored.
 */
#include "farm/perimetro_api.h"

PerimetroApi PerimetroApi::fromMap(const QVariantMap& row)
{
    PerimetroApi p;
    p.readStored(row);
    return p;
}

QVariantMap PerimetroApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    return m;
}
