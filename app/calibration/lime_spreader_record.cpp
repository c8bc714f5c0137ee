/*
 * Gives each new lime-spreader record a fresh uuid and sets its creation time once, on first need.
 */
#include "calibration/lime_spreader_record.h"

#include "common/uuid_generate.h"

LimeSpreaderRecord::LimeSpreaderRecord() { uuid = UuidGenerate::newUuidV4(); }

void LimeSpreaderRecord::marcarCriacao()
{
    // An existing time is kept, so repeated saves never move it.
    if (!dataCriacao.isValid())
        dataCriacao = QDateTime::currentDateTime();
}
