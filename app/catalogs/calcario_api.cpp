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
    c.id = readInt(row, u"id"_s);
    c.uuid = readText(row, u"uuid"_s);
    c.tipo = readText(row, u"tipo"_s);
    c.isDefault = readFlag(row, u"is_default"_s);
    c.i18nKey = readText(row, u"i18n_key"_s);
    c.baseCode = readText(row, u"base_code"_s);
    c.cao = readReal(row, u"cao"_s);
    c.mgo = readReal(row, u"mgo"_s);
    c.prnt = readReal(row, u"prnt"_s);
    c.empresa = readText(row, u"empresa"_s);
    c.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return c;
}

QVariantMap CalcarioApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"tipo"_s, textValue(tipo));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"cao"_s, realValue(cao));
    m.insert(u"mgo"_s, realValue(mgo));
    m.insert(u"prnt"_s, realValue(prnt));
    m.insert(u"empresa"_s, textValue(empresa));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

bool CalcarioApi::isCalcitico() const
{
    return baseCode == u"CALCARIO_CALCITICO"_s || CatalogName::normalize(tipo) == u"calcitico"_s;
}

bool CalcarioApi::isDolomitico() const
{
    return baseCode == u"CALCARIO_DOLOMITICO"_s || CatalogName::normalize(tipo) == u"dolomitico"_s;
}

QString CalcarioApi::baseCodeFromTipo(const QString& tipo)
{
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
    const auto number = [](const std::optional<double>& v) { return v ? RecordFormat::twoDecimals(*v) : DoubleFormat::kNoValue; };
    return number(cao) + u"% de CaO e "_s + number(mgo) + u"% de MgO"_s;
}
