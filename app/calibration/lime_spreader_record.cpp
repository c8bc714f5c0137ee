#include "calibration/lime_spreader_record.h"

#include "common/record_values.h"
#include "common/uuid_generate.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

LimeSpreaderRecord::LimeSpreaderRecord() : uuid(UuidGenerate::newUuidV4()) {}

void LimeSpreaderRecord::marcarCriacao()
{
    if (!dataCriacao.isValid())
        dataCriacao = QDateTime::currentDateTime();
}

void LimeSpreaderRecord::readIdentity(const QVariantMap& row)
{
    id = readInt(row, u"id"_s);
    const QString stored = readText(row, u"uuid"_s);
    if (!stored.isEmpty())
        uuid = stored;
    dataCriacao = readDate(row, u"data_criacao"_s);
}

void LimeSpreaderRecord::writeIdentity(QVariantMap& row) const
{
    row.insert(u"id"_s, intValue(id));
    row.insert(u"uuid"_s, uuid.isEmpty() ? UuidGenerate::newUuidV4() : uuid);
}

void LimeSpreaderRecord::writeTimes(QVariantMap& row) const
{
    row.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    row.insert(u"data_alteracao"_s, now());
}
