/*
 * Tests FormulaUsaBufferPh in three stages. A 17-row profile built here checks interpolation,
 * clamping at both ends and the choice of target column. The shipped profiles are then looked up
 * by key. Finally the default profile is compared cell by cell with a tab-separated table kept in
 * the source tree. Expected doses are table values in t/ac times 2241.7, scaled by 100 / PRNT.
 */
#include "liming/formula_usa_buffer_ph.h"
#include "liming/usa_buffer_ph_const.h"
#include "liming_fixture.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTextStream>

using namespace LimingFixture;
using namespace Qt::StringLiterals;

namespace {

// The rows a first profile once had (buffer pH 7.1 to 5.5, targets 6.0, 6.4,
// 6.8): data for the interpolation, independent of the shipped tables.
UsaBufferPhCalibrationProfile perfilDeDezessete()
{
    UsaBufferPhCalibrationProfile p;
    p.key = u"teste"_s;
    // Each row holds a buffer pH followed by the dose for each of these targets, in this order.
    p.targetPhs = {6.0, 6.4, 6.8};
    p.rows = {
        {7.1, 0.0, 0.0, 0.5}, {7.0, 0.4, 0.8, 1.2}, {6.9, 0.4, 1.2, 1.6}, {6.8, 0.8, 1.6, 2.0},
        {6.7, 1.2, 2.0, 2.5}, {6.6, 1.6, 2.5, 3.0}, {6.5, 2.0, 3.0, 3.5}, {6.4, 2.5, 3.5, 4.0},
        {6.3, 3.0, 4.0, 4.5}, {6.2, 3.5, 4.5, 5.0}, {6.1, 4.0, 5.0, 5.5}, {6.0, 4.5, 5.5, 6.0},
        {5.9, 5.0, 6.0, 6.5}, {5.8, 5.5, 6.5, 7.0}, {5.7, 6.0, 7.0, 7.5}, {5.6, 6.5, 7.5, 8.0},
        {5.5, 7.0, 8.0, 8.5},
    };
    return p;
}

} // namespace

TEST(FormulaUsaBufferPh, InterpolatesClampsAndPicksTheNearestTarget)
{
    const auto perfil = perfilDeDezessete();
    struct Row {
        std::optional<double> buffer, alvo, prnt;
        Esperado esperado;
    };
    // Worked: buffer 6.45 lies halfway between 6.5 (3.0) and 6.4 (3.5) in the 6.4 column, giving
    // 3.25 t/ac, and PRNT 50 doubles it. Targets off the list take the nearest column: 6.5 is 0.1
    // from 6.4 and 6.7 is 0.1 from 6.8, while 6.2 is 0.2 from both 6.0 and 6.4 and takes the
    // first. Readings outside 7.1 to 5.5 take the end row.
    const Row rows[] = {
        {6.45, 6.4, 100, dose(7285.525)},          // 3.25 t/ac × 2241.7
        {6.45, 6.4, std::nullopt, dose(7285.525)}, // no PRNT counts 100
        {6.45, 6.4, 50, dose(14571.05)},
        {7.3, 6.0, 100, dose(0)},                  // above the first row
        {7.1, 6.8, 100, dose(0.5 * 2241.7)},
        {5.2, 6.0, 100, dose(7.0 * 2241.7)},       // below the last row
        {6.5, 6.5, 100, dose(3.0 * 2241.7)},       // 6.5 takes the 6.4 column
        {6.5, 6.2, 100, dose(2.0 * 2241.7)},       // equally far: the first, 6.0
        {6.5, 6.7, 100, dose(3.5 * 2241.7)},
        {std::nullopt, 6.4, 100, semDose(MotivoSemDose::faltaIndice)},
        {6.45, std::nullopt, 100, semDose(MotivoSemDose::faltaAlvo)},
        {6.45, 6.4, 0, semDose(MotivoSemDose::prntInvalido)},
    };
    for (const Row& r : rows)
        confere(FormulaUsaBufferPh::calcular(calcario(r.prnt), perfil, r.buffer, r.alvo), r.esperado,
                "buffer " + std::to_string(r.buffer.value_or(-1)) + " target " + std::to_string(r.alvo.value_or(-1)));

    // interpolate returns 0 for empty or mismatched lists. On two points it is linear: 6.25 is a
    // quarter of the way from 6.0 (3.0) to 7.0 (1.0), so it gives 2.5.
    EXPECT_EQ(FormulaUsaBufferPh::interpolate({}, {}, 6.0), 0.0);
    EXPECT_EQ(FormulaUsaBufferPh::interpolate({7.0, 6.0}, {1.0}, 6.5), 0.0);
    EXPECT_DOUBLE_EQ(FormulaUsaBufferPh::interpolate({7.0, 6.0}, {1.0, 3.0}, 6.25), 2.5);
    // With no targets there is no column to choose.
    EXPECT_FALSE(FormulaUsaBufferPh::coluna({}, 6.0).has_value());
}

TEST(FormulaUsaBufferPh, ProfilesByKey)
{
    const auto& profiles = UsaBufferPhConst::profiles();
    ASSERT_EQ(profiles.size(), 3);
    for (const auto& p : profiles)
        EXPECT_EQ(UsaBufferPhConst::getProfileByKey(p.key).key, p.key);
    // Any key that matches no profile, including null and empty strings, falls back to the default
    // profile.
    for (const QString& key : {QString(), u""_s, u"US_SMP_OSU_2025"_s, u"outro"_s})
        EXPECT_EQ(UsaBufferPhConst::getProfileByKey(key).key, u"us_sikora_osu_2025"_s);
    EXPECT_EQ(profiles[0].targetPhs, (QList<double>{6.0, 6.4, 6.8}));
    EXPECT_EQ(profiles[2].targetPhs, (QList<double>{6.0, 6.5, 6.8}));
    // The other two profiles run 7.1 down to 5.5.
    for (int i : {1, 2}) {
        ASSERT_EQ(profiles[i].rows.size(), 17);
        EXPECT_EQ(profiles[i].rows.first()[0], 7.1);
        EXPECT_EQ(profiles[i].rows.last()[0], 5.5);
    }
    // Row 11 is buffer pH 6.0; this spot-checks the third profile's values.
    EXPECT_EQ(profiles[2].rows[11], (std::array<double, 4>{6.0, 6.5, 8.4, 10.1}));
}

TEST(FormulaUsaBufferPh, SikoraRowsAreThePublishedTable)
{
    QFile f(TestPaths::sourceDir() + QStringLiteral("/tests/liming/data/osu-em9585-table1.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    QStringList header;
    QList<QStringList> published;
    // Lines starting with # and blank lines are skipped. The first remaining line is the header
    // and the rest are data rows. Target columns are found by header names such as target_6.4,
    // built from the profile's targets with one decimal.
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        if (header.isEmpty())
            header = line.split(u'\t');
        else
            published.append(line.split(u'\t'));
    }
    const auto& sikora = UsaBufferPhConst::getProfileByKey(u"us_sikora_osu_2025"_s);
    ASSERT_EQ(sikora.rows.size(), published.size());
    for (int i = 0; i < published.size(); ++i) {
        EXPECT_EQ(sikora.rows[i][0], published[i][0].toDouble());
        for (int c = 0; c < 3; ++c) {
            const int col = int(header.indexOf(u"target_"_s + QString::number(sikora.targetPhs[c], 'f', 1)));
            // Column 0 holds the buffer pH, so a target column must come after it; -1 means the
            // header lacks that target.
            ASSERT_GT(col, 0);
            EXPECT_EQ(sikora.rows[i][size_t(c) + 1], published[i][col].toDouble())
                << "buffer " << published[i][0].toStdString() << " target " << sikora.targetPhs[c];
        }
    }
    // A reading on the published grid and one beyond its lowest row.
    const auto r = FormulaUsaBufferPh::calcular(calcario(100), sikora, 6.0, 6.4);
    EXPECT_NEAR(*r.dose(), 3.5 * 2241.7, 1e-9);
    // 4.5 is below the last row, so the dose clamps to that row's value for target 6.8.
    EXPECT_NEAR(*FormulaUsaBufferPh::calcular(calcario(100), sikora, 4.5, 6.8).dose(), 16.3 * 2241.7, 1e-9);
    EXPECT_NEAR(*FormulaUsaBufferPh::calcular(calcario(100), sikora, 7.0, 6.0).dose(), 0.0, 1e-12);
}
