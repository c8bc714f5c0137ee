/*
 * Moves a lime product to and from its row, tells whether it is calcitic or dolomitic, and formats
 * its CaO and MgO. Both tests check the seeded base code first and then the normalised free type
 * text. A user-added lime whose type text reads "Calcítico" therefore still counts as calcitic.
 */
#include "catalogs/calcario_api.h"

#include "catalogs/catalog_name.h"
#include "common/double_format.h"
#include "common/record_format.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CalcarioApi CalcarioApi::fromMap(const QVariantMap& row)
{
    CalcarioApi c;
    c.readSeeded(row);
    c.tipo = readText(row, u"tipo"_s);
    c.cao = readReal(row, u"cao"_s);
    c.mgo = readReal(row, u"mgo"_s);
    c.prnt = readReal(row, u"prnt"_s);
    c.empresa = readText(row, u"empresa"_s);
    return c;
}

QVariantMap CalcarioApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    m.insert(u"tipo"_s, textValue(tipo));
    m.insert(u"cao"_s, realValue(cao));
    m.insert(u"mgo"_s, realValue(mgo));
    m.insert(u"prnt"_s, realValue(prnt));
    m.insert(u"empresa"_s, textValue(empresa));
    return m;
}

bool CalcarioApi::isCalcitico() const
{
    // Example: the type " Calcítico " normalises to "calcitico" and matches even without a base
    // code.
    return baseCode == u"CALCARIO_CALCITICO"_s || CatalogName::normalize(tipo) == u"calcitico"_s;
}

bool CalcarioApi::isDolomitico() const
{
    return baseCode == u"CALCARIO_DOLOMITICO"_s || CatalogName::normalize(tipo) == u"dolomitico"_s;
}

QString CalcarioApi::baseCodeFromTipo(const QString& tipo)
{
    // The text is normalised before comparing, so accents, case and outer spaces don't matter. Any
    // other kind gives the null text, which CalcarioPreset turns into no preset.
    const QString n = CatalogName::normalize(tipo);
    if (n == u"calcitico"_s)
        return u"CALCARIO_CALCITICO"_s;
    if (n == u"dolomitico"_s)
        return u"CALCARIO_DOLOMITICO"_s;
    if (n == u"magnesiano"_s)
        return u"CALCARIO_MAGNESIANO"_s;
    return QString();
}

QString CalcarioApi::toString() const
{
    // A missing content shows kNoValue in place of its number, and the rest of the text stays the
    // same.
    const auto number = [](const std::optional<double>& v) { return v ? RecordFormat::twoDecimals(*v) : DoubleFormat::kNoValue; };
    return number(cao) + u"% de CaO e "_s + number(mgo) + u"% de MgO"_s;
}
