/*
 * Maps a soil analysis to and from its stored columns and computes the derived soil figures from
 * its nutrient slots. Each figure converts slot values to cmolc/dm³ through Nutriente, sums or
 * divides them, and turns any non-finite result into no value. So a zero CTC or an overflowing sum
 * answers nothing instead of infinity or NaN. Reading accepts loose date text and a missing
 * phosphorus unit; writing stores absent related records as nulls and absent extractors as 1.
 */
#include "farm/analise_api.h"

#include "common/double_format.h"
#include "common/int_format.h"
#include "common/record_format.h"
#include "common/iso_date.h"
#include "common/record_values.h"
#include "farm/analise_repository.h"
#include "db/record_rows.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

std::optional<double> finiteOrNone(double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; }

// A slot's part of a sum: 0 when the slot or its value is absent; nothing
// when it holds a value that does not convert.
std::optional<double> parcela(const std::optional<Nutriente>& slot)
{
    if (!slot || !slot->valor)
        return 0.0;
    return slot->valorCmolCdm3();
}

// H+Al 3, Ca 2 and Mg 1, with K and Na absent, sum to 6; one slot that fails to convert makes the
// whole sum nothing.
std::optional<double> soma(std::initializer_list<std::optional<Nutriente>> parts)
{
    double total = 0;
    for (const auto& slot : parts) {
        const auto v = parcela(slot);
        if (!v)
            return std::nullopt;
        total += *v;
    }
    // Values past the largest double add up to infinity, which is no CTC.
    return finiteOrNone(total);
}

std::optional<double> cmolc(const std::optional<Nutriente>& slot)
{
    // Unlike parcela, an absent slot gives nothing here, which is what makes Ca, Mg and K required
    // in getV and in the shares.
    return slot ? slot->valorCmolCdm3() : std::nullopt;
}

std::optional<double> ratio(std::optional<double> above, std::optional<double> below)
{
    if (!above || !below)
        return std::nullopt;
    // Catches division by zero: 3 / 0 gives infinity and 0 / 0 gives NaN, and both become nothing.
    return finiteOrNone(*above / *below);
}

QDateTime lenientDate(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    // Tried in order: IsoDate's own format, ISO with milliseconds, then plain ISO; text that none
    // of them reads becomes the current time.
    QDateTime d = IsoDate::parse(text);
    if (!d.isValid())
        d = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(text, Qt::ISODate);
    return d.isValid() ? d : QDateTime::currentDateTime();
}

Nutriente slot(const QVariantMap& map, EnNutriente tag, const QString& name)
{
    // Columns pair by prefix: the name "Ca" reads value vCa and unit uCa.
    return Nutriente(tag, readReal(map, u"v"_s + name), readText(map, u"u"_s + name));
}

// One representative clay percentage per texture code, indexed by codigo - 1.
constexpr double kArgilaRepresentativa[] = {5, 10, 20, 30, 40, 55, 65, 75};

} // namespace

AnaliseApi AnaliseApi::fromColumns(const QVariantMap& map)
{
    AnaliseApi a;
    a.readStored(map);
    const QVariant data = map.value(u"data"_s);
    // Only a string date is parsed; a date of any other type leaves data untouched.
    if (data.metaType().id() == QMetaType::QString)
        a.data = lenientDate(data);
    a.area = readReal(map, u"area"_s);
    // H+Al has no tag of its own and is read as EnNutriente::outro.
    a.hidroAlumi = slot(map, EnNutriente::outro, u"HAl"_s);
    a.hidrogenio = slot(map, EnNutriente::hidrogenio, u"H"_s);
    a.aluminio = slot(map, EnNutriente::aluminio, u"Al"_s);
    a.calcio = slot(map, EnNutriente::calcio, u"Ca"_s);
    a.magnesio = slot(map, EnNutriente::magnesio, u"Mg"_s);
    a.potassio = slot(map, EnNutriente::potassio, u"K"_s);
    a.sodio = slot(map, EnNutriente::sodio, u"Na"_s);
    a.fosforo = slot(map, EnNutriente::fosforo, u"P"_s);
    // Every slot is set just above, so fosforo can be dereferenced; a blank phosphorus unit is
    // taken as mg/dm³.
    if (a.fosforo->unidade.isEmpty())
        a.fosforo->unidade = Nutriente::kMgDm3;
    a.pH = readReal(map, u"pH"_s);
    a.mo = readReal(map, u"mo"_s);
    a.teorArgila = readReal(map, u"teorArgila"_s);
    a.tipoSolo = readText(map, u"tipo_solo"_s);
    return a;
}

AnaliseApi AnaliseApi::fromMap(const QVariantMap& map)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return AnaliseRepository().fromRows({map}); });
}

QVariantMap AnaliseApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    // Related records are stored by id only, as null when absent.
    m.insert(u"id_solicitante"_s, solicitante ? intValue(solicitante->id) : QVariant());
    m.insert(u"id_propriedade"_s, propriedade ? intValue(propriedade->id) : QVariant());
    m.insert(u"id_campo"_s, campo ? intValue(campo->id) : QVariant());
    m.insert(u"area"_s, realValue(area));
    m.insert(u"data"_s, dateOrNow(data));
    const auto put = [&](const QString& name, const std::optional<Nutriente>& n) {
        m.insert(u"v"_s + name, n ? realValue(n->valor) : QVariant());
        m.insert(u"u"_s + name, n ? textValue(n->unidade) : QVariant());
    };
    // An absent extractor is stored as 1, the column default, which is also
    // what reading assumes.
    const auto extratorId = [](const std::optional<Nutriente>& n) {
        // The id is read only when the slot, its extractor and the extractor's id all exist.
        return QVariant(n && n->extrator && n->extrator->id ? *n->extrator->id : qint64(1));
    };
    put(u"HAl"_s, hidroAlumi);
    put(u"H"_s, hidrogenio);
    put(u"Al"_s, aluminio);
    put(u"Ca"_s, calcio);
    put(u"Mg"_s, magnesio);
    put(u"K"_s, potassio);
    m.insert(u"eK"_s, extratorId(potassio));
    put(u"Na"_s, sodio);
    put(u"P"_s, fosforo);
    m.insert(u"eP"_s, extratorId(fosforo));
    m.insert(u"pH"_s, realValue(pH));
    m.insert(u"mo"_s, realValue(mo));
    m.insert(u"teorArgila"_s, realValue(teorArgila));
    m.insert(u"tipo_solo"_s, textValue(tipoSolo));
    return m;
}

std::optional<double> AnaliseApi::getCTC() const { return soma({hidroAlumi, calcio, magnesio, potassio, sodio}); }

std::optional<double> AnaliseApi::getCTCE() const { return soma({aluminio, calcio, magnesio, potassio, sodio}); }

std::optional<double> AnaliseApi::getV() const
{
    const auto ca = cmolc(calcio), mg = cmolc(magnesio), k = cmolc(potassio);
    // Sodium goes through parcela, so an absent Na counts 0 while Ca, Mg and K must be present. Ca
    // 2, Mg 1 and K 0.5 with a CTC of 7 give 350 / 7 = 50.
    const auto na = parcela(sodio);
    if (!ca || !mg || !k || !na)
        return std::nullopt;
    return ratio((*ca + *mg + *k + *na) * 100.0, getCTC());
}

std::optional<double> AnaliseApi::pCa() const
{
    const auto v = cmolc(calcio);
    // Ca 2 with a CTC of 8 gives 25 (%).
    return v ? ratio(*v * 100.0, getCTC()) : std::nullopt;
}

std::optional<double> AnaliseApi::pMg() const
{
    const auto v = cmolc(magnesio);
    return v ? ratio(*v * 100.0, getCTC()) : std::nullopt;
}

std::optional<double> AnaliseApi::pK() const
{
    const auto v = cmolc(potassio);
    return v ? ratio(*v * 100.0, getCTC()) : std::nullopt;
}

std::optional<double> AnaliseApi::pNa() const
{
    const auto v = cmolc(sodio);
    return v ? ratio(*v * 100.0, getCTC()) : std::nullopt;
}

std::optional<double> AnaliseApi::pHAl() const
{
    const auto v = cmolc(hidroAlumi);
    return v ? ratio(*v * 100.0, getCTC()) : std::nullopt;
}

// An absent value counts 0: Ca 2 over an absent Mg is 2 / 0 and gives nothing, while an absent Ca
// over Mg 1 gives 0.
std::optional<double> AnaliseApi::getRelCaMg() const { return ratio(parcela(calcio), parcela(magnesio)); }

std::optional<double> AnaliseApi::getRelCaK() const { return ratio(parcela(calcio), parcela(potassio)); }

std::optional<double> AnaliseApi::getRelMgK() const { return ratio(parcela(magnesio), parcela(potassio)); }

std::optional<double> AnaliseApi::getRelCaMgK() const
{
    return ratio(soma({calcio, magnesio}), parcela(potassio));
}

std::optional<double> AnaliseApi::getRelKRMgCa() const
{
    const auto below = soma({magnesio, calcio});
    // Ca 1 and Mg 3 give √4 = 2, so K 0.5 gives 0.25; a sum that is nothing leaves nothing below
    // the line.
    return ratio(parcela(potassio), below ? std::optional<double>(std::sqrt(*below)) : std::nullopt);
}

std::optional<double> AnaliseApi::getTeorArgila() const
{
    if (teorArgila)
        return teorArgila;
    // Only an exact match with a stored label counts; codigo 3, for example, gives
    // kArgilaRepresentativa[2], which is 20.
    for (const EnTipoSoloInfo& c : EnTipoSoloOps::all())
        if (tipoSolo == EnTipoSoloOps::textoArmazenado(c.member))
            return kArgilaRepresentativa[c.codigo - 1];
    return std::nullopt;
}

std::optional<EnTipoSolo> AnaliseApi::enTipoSolo() const { return EnTipoSoloOps::fromTexto(tipoSolo); }

QString AnaliseApi::getTitle() const { return id ? u"#"_s + IntFormat::toCountFormatNumber(*id, 4) : QString(); }

QString AnaliseApi::getDescricao() const
{
    // A missing area shows DoubleFormat::kNoValue and a missing requester an empty name, so both
    // separators always appear.
    const QString areaText = area ? RecordFormat::twoDecimals(*area) : DoubleFormat::kNoValue;
    const QString nome = solicitante ? solicitante->nome : QString();
    return areaText + u"ha - "_s + nome + u" - "_s + RecordFormat::dateTimeShort(data);
}
