#include "farm/perimetro_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

PerimetroApi PerimetroApi::fromMap(const QVariantMap& row)
{
    PerimetroApi p;
    p.id = readInt(row, u"id"_s);
    p.uuid = readText(row, u"uuid"_s);
    p.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return p;
}

QVariantMap PerimetroApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
