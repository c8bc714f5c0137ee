#include "liming/usa_buffer_ph_const.h"

using namespace Qt::StringLiterals;

const QList<UsaBufferPhCalibrationProfile>& UsaBufferPhConst::profiles()
{
    static const QList<UsaBufferPhCalibrationProfile> list{
        {u"us_sikora_osu_2025"_s, u"US - Sikora (OSU/Oregon 2025)"_s, u"Sikora buffer index table (ton/ac ECCE)."_s,
         {6.0, 6.4, 6.8}},
        {u"us_smp_osu_2025"_s, u"US - SMP (OSU/Oregon 2025)"_s, u"SMP buffer index table (ton/ac ECCE)."_s,
         {6.0, 6.4, 6.8}},
        {u"legacy_app_buffer_2024"_s, u"Legacy - App (2024)"_s, u"Historical app calibration table (ton/ac)."_s,
         {6.0, 6.5, 6.8}},
    };
    return list;
}
