#include "common/stored_record.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

void StoredRecord::readStored(const QVariantMap& row)
{
    id = readInt(row, u"id"_s);
    uuid = readText(row, u"uuid"_s);
    dataCriacao = readDate(row, u"data_criacao"_s);
    checkDate(row, u"data_alteracao"_s);
}

void StoredRecord::writeStored(QVariantMap& row) const
{
    row.insert(u"id"_s, intValue(id));
    row.insert(u"uuid"_s, textValue(uuid));
    row.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    row.insert(u"data_alteracao"_s, now());
}
