#include "calibration/sprayer_record.h"

#include "common/record_values.h"
#include "common/uuid_generate.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

SprayerRecord::SprayerRecord()
    : uuid(UuidGenerate::newUuidV4()), dataCriacao(QDateTime::currentDateTime()), dataAlteracao(dataCriacao)
{
}

void SprayerRecord::readIdentity(const QVariantMap& row)
{
    id = readInt(row, u"id"_s);
    const QString stored = readText(row, u"uuid"_s);
    if (!stored.isEmpty())
        uuid = stored;
    const QDateTime criacao = readDate(row, u"dataCriacao"_s);
    const QDateTime alteracao = readDate(row, u"dataAlteracao"_s);
    const QDateTime agora = QDateTime::currentDateTime();
    dataCriacao = criacao.isValid() ? criacao : agora;
    dataAlteracao = alteracao.isValid() ? alteracao : agora;
}

void SprayerRecord::writeIdentity(QVariantMap& row) const
{
    row.insert(u"id"_s, intValue(id));
    row.insert(u"uuid"_s, uuid.isEmpty() ? UuidGenerate::newUuidV4() : uuid);
    row.insert(u"dataCriacao"_s, dateOrNow(dataCriacao));
    row.insert(u"dataAlteracao"_s, dateOrNow(dataAlteracao));
}
