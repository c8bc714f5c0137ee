/*
 * Gives each new sprayer record a fresh v4 uuid and equal creation and change times.
 */
#include "calibration/sprayer_record.h"

#include "common/uuid_generate.h"

SprayerRecord::SprayerRecord()
{
    uuid = UuidGenerate::newUuidV4();
    dataCriacao = QDateTime::currentDateTime();
    dataAlteracao = dataCriacao;
}
