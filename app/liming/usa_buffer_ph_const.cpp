/*
 * Holds the fixed calibration tables of the US buffer-pH method and looks one up by key. profiles
 * builds its list once as a function-local static and returns it by reference, so the references
 * getProfileByKey returns stay valid for the rest of the program. The controller copies the
 * profile it uses and stores only its key with a liming.
 */
#include "liming/usa_buffer_ph_const.h"

using namespace Qt::StringLiterals;

const QList<UsaBufferPhCalibrationProfile>& UsaBufferPhConst::profiles()
{
    // The Sikora rows are Table 1 of Oregon State University Extension EM 9585
    // (October 2025) for targets 6.0, 6.4 and 6.8: buffer pH 6.9 down to 4.8,
    // tons per acre of 100-score lime.
    static const QList<UsaBufferPhCalibrationProfile> list{
        {u"us_sikora_osu_2025"_s, u"US - Sikora (OSU/Oregon 2025)"_s, u"Sikora buffer index table (ton/ac ECCE)."_s,
         {6.0, 6.4, 6.8},
         {
             {6.9, 0.0, 0.5, 0.8},
             {6.8, 0.4, 0.8, 1.2},
             {6.7, 0.7, 1.1, 1.6},
             {6.6, 0.9, 1.5, 2.1},
             {6.5, 1.2, 1.8, 2.5},
             {6.4, 1.5, 2.1, 2.9},
             {6.3, 1.7, 2.5, 3.3},
             {6.2, 2.0, 2.8, 3.7},
             {6.1, 2.3, 3.1, 4.2},
             {6.0, 2.5, 3.5, 4.6},
             {5.9, 2.8, 3.8, 5.0},
             {5.8, 3.1, 4.1, 5.4},
             {5.7, 4.0, 5.5, 7.2},
             {5.6, 4.5, 6.2, 8.3},
             {5.5, 5.1, 7.0, 9.3},
             {5.4, 5.6, 7.7, 10.3},
             {5.3, 6.2, 8.5, 11.3},
             {5.2, 6.7, 9.2, 12.3},
             {5.1, 7.3, 10.0, 13.0},
             {5.0, 7.8, 10.7, 14.0},
             {4.9, 8.4, 11.5, 15.0},
             {4.8, 8.9, 12.2, 16.3},
         }},
        {u"us_smp_osu_2025"_s, u"US - SMP (OSU/Oregon 2025)"_s, u"SMP buffer index table (ton/ac ECCE)."_s,
         {6.0, 6.4, 6.8},
         {
             {7.1, 0.0, 0.0, 0.5}, {7.0, 0.0, 0.4, 0.8}, {6.9, 0.4, 0.8, 1.2}, {6.8, 0.4, 1.2, 1.6},
             {6.7, 0.8, 1.6, 2.0}, {6.6, 0.8, 2.0, 2.5}, {6.5, 1.2, 2.5, 3.0}, {6.4, 1.6, 3.0, 3.5},
             {6.3, 2.0, 3.5, 4.0}, {6.2, 2.5, 4.0, 4.5}, {6.1, 3.0, 4.5, 5.0}, {6.0, 3.5, 5.0, 5.5},
             {5.9, 4.0, 5.5, 6.0}, {5.8, 4.5, 6.0, 6.5}, {5.7, 5.0, 6.5, 7.0}, {5.6, 5.5, 7.0, 7.5},
             {5.5, 6.0, 7.5, 8.0},
         }},
        {u"legacy_app_buffer_2024"_s, u"Legacy - App (2024)"_s, u"Historical app calibration table (ton/ac)."_s,
         {6.0, 6.5, 6.8},
         {
             {7.1, 0.0, 0.4, 1.0},   {7.0, 0.2, 0.8, 1.4},    {6.9, 0.5, 1.3, 1.9},    {6.8, 0.9, 1.8, 2.5},
             {6.7, 1.3, 2.4, 3.1},   {6.6, 1.8, 3.0, 3.8},    {6.5, 2.4, 3.7, 4.6},    {6.4, 3.1, 4.5, 5.5},
             {6.3, 3.8, 5.4, 6.5},   {6.2, 4.6, 6.3, 7.6},    {6.1, 5.5, 7.3, 8.8},    {6.0, 6.5, 8.4, 10.1},
             {5.9, 7.6, 9.6, 11.5},  {5.8, 8.8, 10.9, 13.0},  {5.7, 10.1, 12.3, 14.6}, {5.6, 11.5, 13.8, 16.3},
             {5.5, 13.0, 15.4, 18.1},
         }},
    };
    // The two us_* tables share targets 6.0, 6.4 and 6.8, while the legacy table uses 6.0, 6.5 and
    // 6.8, so target values differ between profiles.
    return list;
}

const UsaBufferPhCalibrationProfile& UsaBufferPhConst::getProfileByKey(const QString& key)
{
    // Returns the first profile with an equal key. A null key never matches, so both null and
    // unknown keys fall back to profiles().first(). For example, us_smp_osu_2025 returns the
    // second entry, and an unknown key such as "x" returns the Sikora table.
    for (const UsaBufferPhCalibrationProfile& p : profiles())
        if (!key.isNull() && p.key == key)
            return p;
    return profiles().first();
}
