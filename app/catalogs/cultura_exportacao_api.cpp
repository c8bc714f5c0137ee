/*
 * Moves a crop's nutrient export to and from its row. Each of twelve nutrients has a value column
 * v<name> and a unit column u<name>. One table of member pointers drives both directions, so a new
 * nutrient needs an entry there plus its two fields. fromMap goes through the repository's
 * fromRows, which fills in the crop, and toMap writes the crop back as id_cultura.
 */
#include "catalogs/cultura_exportacao_api.h"

#include "catalogs/cultura_exportacao_repository.h"
#include "common/record_values.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// Links a nutrient's column suffix to its value member and its unit member.
struct Slot {
    const char* name;
    std::optional<double> CulturaExportacaoApi::* value;
    QString CulturaExportacaoApi::* unit;
};

// The name builds both column names. For example, "Ca" reads and writes vCa and uCa.
const Slot kSlots[] = {
    {"N", &CulturaExportacaoApi::vN, &CulturaExportacaoApi::uN},
    {"P", &CulturaExportacaoApi::vP, &CulturaExportacaoApi::uP},
    {"K", &CulturaExportacaoApi::vK, &CulturaExportacaoApi::uK},
    {"Ca", &CulturaExportacaoApi::vCa, &CulturaExportacaoApi::uCa},
    {"Mg", &CulturaExportacaoApi::vMg, &CulturaExportacaoApi::uMg},
    {"S", &CulturaExportacaoApi::vS, &CulturaExportacaoApi::uS},
    {"B", &CulturaExportacaoApi::vB, &CulturaExportacaoApi::uB},
    {"Fe", &CulturaExportacaoApi::vFe, &CulturaExportacaoApi::uFe},
    {"Mn", &CulturaExportacaoApi::vMn, &CulturaExportacaoApi::uMn},
    {"Cu", &CulturaExportacaoApi::vCu, &CulturaExportacaoApi::uCu},
    {"Zn", &CulturaExportacaoApi::vZn, &CulturaExportacaoApi::uZn},
    {"Mo", &CulturaExportacaoApi::vMo, &CulturaExportacaoApi::uMo},
};

} // namespace

CulturaExportacaoApi CulturaExportacaoApi::fromColumns(const QVariantMap& row)
{
    CulturaExportacaoApi e;
    e.readStored(row);
    for (const Slot& s : kSlots) {
        const QString name = QString::fromLatin1(s.name);
        // Writes into the member the slot points at, on this record.
        e.*s.value = readReal(row, u"v"_s + name);
        e.*s.unit = readText(row, u"u"_s + name);
    }
    return e;
}

CulturaExportacaoApi CulturaExportacaoApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return CulturaExportacaoRepository().fromRows({row}); });
}

QVariantMap CulturaExportacaoApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    // A record without a crop writes NULL for id_cultura.
    m.insert(u"id_cultura"_s, cultura ? intValue(cultura->id) : QVariant());
    for (const Slot& s : kSlots) {
        const QString name = QString::fromLatin1(s.name);
        // Reads through the same member pointers as fromColumns, so both directions use the same
        // columns.
        m.insert(u"v"_s + name, realValue(this->*s.value));
        m.insert(u"u"_s + name, textValue(this->*s.unit));
    }
    return m;
}
