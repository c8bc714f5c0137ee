/*
 * Converts a liming record to and from a column map. toMap writes each slot's id and dose only
 * when the slot exists; fromColumns rebuilds the slots the row names with their doses but without
 * the lime or source itself, and fromMap goes through CalagemRepository to attach those.
 * preencherCalcario places one lime in one or both lime slots by its kind.
 */
#include "liming/calagem.h"

#include "common/record_values.h"
#include "liming/calagem_repository.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// The lime slot of a row, with its dose: only when the row names a lime.
std::optional<CalcarioElement> calcarioSlot(const QVariantMap& row, const QString& idColumn, const QString& qtdColumn)
{
    // A row that names no lime leaves the slot empty, and its dose column is then not read.
    if (!readInt(row, idColumn))
        return std::nullopt;
    return CalcarioElement{std::nullopt, readReal(row, qtdColumn)};
}

QVariant calcarioId(const std::optional<CalcarioElement>& slot)
{
    // A slot whose lime was not loaded writes a null id but still keeps its dose.
    return slot && slot->calcario ? intValue(slot->calcario->id) : QVariant();
}

// A missing slot writes a null dose; a present slot writes its own dose, which may itself be null.
QVariant quantidade(const std::optional<double>& dose, bool slot) { return slot ? realValue(dose) : QVariant(); }

} // namespace

QVariantMap Calagem::toMap() const
{
    QVariantMap m;
    writeStored(m, StoredColumns::camelCase());
    m.insert(u"ativo"_s, flagValue(ativo));
    // Stored by name, the form fromColumns reads back with EnumMetodoCalagemOps::fromName.
    m.insert(u"tipo"_s, tipo ? QVariant(EnumMetodoCalagemOps::name(*tipo)) : QVariant());
    m.insert(u"idAnalise"_s, analise ? intValue(analise->id) : QVariant());
    m.insert(u"idCalcitico"_s, calcarioId(calcitico));
    m.insert(u"qtdCalcitico"_s, quantidade(calcitico ? calcitico->quantidade : std::nullopt, calcitico.has_value()));
    m.insert(u"idDolomitico"_s, calcarioId(dolomitico));
    m.insert(u"qtdDolomitico"_s,
             quantidade(dolomitico ? dolomitico->quantidade : std::nullopt, dolomitico.has_value()));
    m.insert(u"idAduboPotassio"_s, aduboPotassio && aduboPotassio->adubo ? intValue(aduboPotassio->adubo->id) : QVariant());
    m.insert(u"qtdAduboPotassio"_s,
             quantidade(aduboPotassio ? aduboPotassio->quantidade : std::nullopt, aduboPotassio.has_value()));
    m.insert(u"ca"_s, realValue(ca));
    m.insert(u"mg"_s, realValue(mg));
    m.insert(u"k"_s, realValue(k));
    m.insert(u"v"_s, realValue(v));
    m.insert(u"phFinal"_s, realValue(phFinal));
    m.insert(u"phBuffer"_s, realValue(phBuffer));
    m.insert(u"usaBufferCalibrationKey"_s, textValue(usaBufferCalibrationKey));
    m.insert(u"cultura"_s, textValue(cultura));
    return m;
}

Calagem Calagem::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return CalagemRepository().fromRows({row}); });
}

Calagem Calagem::fromColumns(const QVariantMap& row)
{
    Calagem c;
    c.readStored(row, StoredColumns::camelCase());
    c.ativo = readFlag(row, u"ativo"_s);
    c.tipo = EnumMetodoCalagemOps::fromName(readText(row, u"tipo"_s));
    c.calcitico = calcarioSlot(row, u"idCalcitico"_s, u"qtdCalcitico"_s);
    c.dolomitico = calcarioSlot(row, u"idDolomitico"_s, u"qtdDolomitico"_s);
    // Same rule as the lime slots: the source slot exists only when the row names a source.
    if (readInt(row, u"idAduboPotassio"_s))
        c.aduboPotassio = AduboElement{std::nullopt, readReal(row, u"qtdAduboPotassio"_s)};
    c.ca = readReal(row, u"ca"_s);
    c.mg = readReal(row, u"mg"_s);
    c.k = readReal(row, u"k"_s);
    c.v = readReal(row, u"v"_s);
    c.phFinal = readReal(row, u"phFinal"_s);
    c.phBuffer = readReal(row, u"phBuffer"_s);
    c.usaBufferCalibrationKey = readText(row, u"usaBufferCalibrationKey"_s);
    c.cultura = readText(row, u"cultura"_s);
    return c;
}

void Calagem::preencherCalcario(const std::optional<CalcarioApi>& calcario, std::optional<double> dose)
{
    // Both slots are cleared first, so an earlier lime never stays in a slot the new one does not
    // fill.
    calcitico.reset();
    dolomitico.reset();
    const bool isCalcitico = calcario && calcario->isCalcitico();
    const bool isDolomitico = calcario && calcario->isDolomitico();
    // With no lime at all both flags are false, so both slots are filled, holding no lime and the
    // given dose.
    if (!isDolomitico)
        calcitico = CalcarioElement{calcario, dose};
    if (!isCalcitico)
        dolomitico = CalcarioElement{calcario, dose};
}
