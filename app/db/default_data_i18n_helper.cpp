/*
 * Gives the rows seeded by default (owner, property, requester, first field, crops and simple
 * fertilizers) their names in the interface language, and gives every other row what it has
 * stored. Each public method passes the row's base code and stored text to one of two lookups. The
 * single-row lookup compares the base code with one fixed code, and the table lookup scans a list
 * of codes. On a match, pick chooses the Portuguese, Spanish or English text by the current
 * interface language. Otherwise the stored text comes back, with a null value read as empty text.
 */
#include "db/default_data_i18n_helper.h"

#include "common/record_format.h"

using namespace Qt::StringLiterals;

namespace {

// One translatable text: the base code it answers to, then its Portuguese, Spanish and English
// forms. pick takes them in the reverse order (en, es, pt).
struct Names {
    const char* code;
    const char* pt;
    const char* es;
    const char* en;
};

// Callers get empty text rather than a null QString when nothing was stored.
QString orEmpty(const QString& stored) { return stored.isNull() ? u""_s : stored; }

// A linear scan where the first equal code wins. For example, "CULTURA_2" with language "es"
// answers "Maiz", while an unknown code such as "CULTURA_99" answers the stored text. An empty
// base code skips the scan.
QString fromTable(const Names* table, size_t count, const QString& baseCode, const QString& stored)
{
    if (!baseCode.isEmpty())
        for (size_t i = 0; i < count; ++i)
            if (baseCode == QLatin1String(table[i].code))
                return DefaultDataI18nHelper::pick(table[i].en, table[i].es, table[i].pt);
    return orEmpty(stored);
}

// Matches against the code argument, not names.code, so one text can serve rows with different
// codes (kCity does, under the owner and the property).
QString single(const char* code, const Names& names, const QString& baseCode, const QString& stored)
{
    if (baseCode == QLatin1String(code))
        return DefaultDataI18nHelper::pick(names.en, names.es, names.pt);
    return orEmpty(stored);
}

// Default crops, looked up by culturaNome.
const Names kCulturas[] = {
    {"CULTURA_1", "Soja", "Soja", "Soybean"},
    {"CULTURA_2", "Milho", "Maiz", "Corn"},
    {"CULTURA_3", "Trigo", "Trigo", "Wheat"},
    {"CULTURA_4", "Feijao", "Frijol", "Bean"},
    {"CULTURA_5", "Algodao", "Algodon", "Cotton"},
    {"CULTURA_6", "Aveia", "Avena", "Oat"},
    {"CULTURA_7", "Arroz", "Arroz", "Rice"},
    {"CULTURA_8", "Alho", "Ajo", "Garlic"},
    {"CULTURA_9", "Batata", "Papa", "Potato"},
    {"CULTURA_10", "Beterraba", "Remolacha", "Beetroot"},
    {"CULTURA_11", "Tomate", "Tomate", "Tomato"},
    {"CULTURA_12", "Repolho", "Repollo", "Cabbage"},
    {"CULTURA_13", "Alface", "Lechuga", "Lettuce"},
    {"CULTURA_14", "Pimentao", "Pimenton", "Bell Pepper"},
    {"CULTURA_15", "Beringela", "Berenjena", "Eggplant"},
    {"CULTURA_16", "Quiabo", "Okra", "Okra"},
    {"CULTURA_17", "Couve", "Col rizada", "Kale"},
    {"CULTURA_18", "Pepino", "Pepino", "Cucumber"},
    {"CULTURA_19", "Melancia", "Sandia", "Watermelon"},
    {"CULTURA_20", "Melao", "Melon", "Melon"},
    {"CULTURA_21", "Arroz irrigado", "Arroz de riego", "Irrigated Rice"},
    {"CULTURA_22", "Abobrinha", "Calabacin", "Zucchini"},
    {"CULTURA_23", "Cenoura", "Zanahoria", "Carrot"},
    {"CULTURA_24", "Rabanete", "Rabano", "Radish"},
    {"CULTURA_25", "Maracuja", "Maracuya", "Passion Fruit"},
    {"CULTURA_26", "Cafe", "Cafe", "Coffee"},
    {"CULTURA_27", "Hortalicas", "Hortalizas", "Vegetables"},
    {"CULTURA_28", "Frutiferas", "Frutales", "Fruit Crops"},
    {"CULTURA_29", "Amoreira", "Morera", "Mulberry"},
};

// Default simple fertilizers, looked up by aduboSimplesNome.
const Names kAdubosSimples[] = {
    {"ADUBO_SIMPLES_1", "Amonia", "Amoniaco", "Ammonia"},
    {"ADUBO_SIMPLES_2", "Ureia", "Urea", "Urea"},
    {"ADUBO_SIMPLES_3", "Sulfato de Amonio", "Sulfato de amonio", "Ammonium Sulfate"},
    {"ADUBO_SIMPLES_4", "Nitrato de Amonio", "Nitrato de amonio", "Ammonium Nitrate"},
    {"ADUBO_SIMPLES_5", "Nitrato de Potassio", "Nitrato de potasio", "Potassium Nitrate"},
    {"ADUBO_SIMPLES_6", "Nitrato de Calcio", "Nitrato de calcio", "Calcium Nitrate"},
    {"ADUBO_SIMPLES_7", "Fosfato Monoamonico (MAP)", "Fosfato monoamonico (MAP)", "Monoammonium Phosphate (MAP)"},
    {"ADUBO_SIMPLES_8", "Fosfato Diamonico (DAP)", "Fosfato diamonico (DAP)", "Diammonium Phosphate (DAP)"},
    {"ADUBO_SIMPLES_9", "Fosfato Natural", "Fosfato natural", "Natural Phosphate"},
    {"ADUBO_SIMPLES_10", "Hiperfosfato Granulado", "Hiperfosfato granulado", "Granulated Hyperphosphate"},
    {"ADUBO_SIMPLES_11", "Hiperfosfato Po", "Hiperfosfato en polvo", "Powder Hyperphosphate"},
    {"ADUBO_SIMPLES_12", "Superfosfato Simples", "Superfosfato simple", "Single Superphosphate"},
    {"ADUBO_SIMPLES_13", "Superfosfato Triplo", "Superfosfato triple", "Triple Superphosphate"},
    {"ADUBO_SIMPLES_14", "Fosfato Natural Parcialmente Acidulado", "Fosfato natural parcialmente acidulado",
     "Partially Acidulated Rock Phosphate"},
    {"ADUBO_SIMPLES_15", "Termofosfato Magnesiano", "Termofosfato magnesiano", "Magnesian Thermophosphate"},
    {"ADUBO_SIMPLES_16", "Fosfato Bicalcico", "Fosfato dicalcico", "Dicalcium Phosphate"},
    {"ADUBO_SIMPLES_17", "Escoria de Thomas", "Escoria Thomas", "Thomas Slag"},
    {"ADUBO_SIMPLES_18", "Fosfato Natural Reativo", "Fosfato natural reactivo", "Reactive Rock Phosphate"},
    {"ADUBO_SIMPLES_19", "Cloreto de Potassio", "Cloruro de potasio", "Potassium Chloride"},
    {"ADUBO_SIMPLES_20", "Sulfato de Potassio", "Sulfato de potasio", "Potassium Sulfate"},
    {"ADUBO_SIMPLES_21", "Esterco de bovino", "Estiercol bovino", "Cattle Manure"},
    {"ADUBO_SIMPLES_22", "Esterco de equino", "Estiercol equino", "Equine Manure"},
    {"ADUBO_SIMPLES_23", "Esterco de suinos", "Estiercol porcino", "Swine Manure"},
    {"ADUBO_SIMPLES_24", "Esterco de ovinos", "Estiercol ovino", "Sheep Manure"},
    {"ADUBO_SIMPLES_25", "Esterco de aves", "Estiercol aviar", "Poultry Manure"},
    {"ADUBO_SIMPLES_26", "Composto organico", "Compost organico", "Organic Compost"},
};

// The code fields of these single entries are not read: each caller passes its own code literal to
// single. The three requester texts all belong to the one DEFAULT_REQUESTER row.
const Names kOwnerName{"DEFAULT_OWNER", "Proprietario padrao", "Propietario predeterminado", "Default owner"};
const Names kCity{"", "Cidade padrao", "Ciudad predeterminada", "Default city"};
const Names kPropertyName{"DEFAULT_PROPERTY", "Propriedade padrao", "Finca predeterminada", "Default farm"};
const Names kRequesterName{"DEFAULT_REQUESTER", "Solicitante padrao", "Solicitante predeterminado", "Default requester"};
const Names kRequesterRole{"DEFAULT_REQUESTER", "funcao padrao", "Funcion predeterminada", "Default role"};
const Names kRequesterRegistry{"DEFAULT_REQUESTER", "registro padrao", "Registro predeterminado", "Default registry"};
const Names kFieldName{"DEFAULT_FIELD_1", "CAMPO 1", "CAMPO 1", "FIELD 1"};

} // namespace

// Read again on every pick, so a change of interface language shows on the next call without any
// cache to clear.
QString DefaultDataI18nHelper::lang() { return RecordFormat::interfaceLanguage(); }

// Only the exact values "pt" and "es" select those texts. Any other language value, for instance
// "de" or an empty one, gets English.
QString DefaultDataI18nHelper::pick(const char* en, const char* es, const char* pt)
{
    const QString language = lang();
    if (language == u"pt"_s)
        return QString::fromUtf8(pt);
    if (language == u"es"_s)
        return QString::fromUtf8(es);
    return QString::fromUtf8(en);
}

// The owner's name and city both translate only for the row whose base code is DEFAULT_OWNER.
QString DefaultDataI18nHelper::proprietarioNome(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_OWNER", kOwnerName, baseCode, stored);
}

QString DefaultDataI18nHelper::proprietarioCidade(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_OWNER", kCity, baseCode, stored);
}

QString DefaultDataI18nHelper::propriedadeNome(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_PROPERTY", kPropertyName, baseCode, stored);
}

// Uses the same city text as the owner, keyed by the property's code instead.
QString DefaultDataI18nHelper::propriedadeCidade(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_PROPERTY", kCity, baseCode, stored);
}

QString DefaultDataI18nHelper::solicitanteNome(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_REQUESTER", kRequesterName, baseCode, stored);
}

// Role and registry, like the name, translate only for the DEFAULT_REQUESTER row and otherwise
// keep what the user stored.
QString DefaultDataI18nHelper::solicitanteFuncao(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_REQUESTER", kRequesterRole, baseCode, stored);
}

QString DefaultDataI18nHelper::solicitanteRegistro(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_REQUESTER", kRequesterRegistry, baseCode, stored);
}

// Only the seeded first field is translated. Fields the user adds keep their stored names.
QString DefaultDataI18nHelper::campoNome(const QString& baseCode, const QString& stored)
{
    return single("DEFAULT_FIELD_1", kFieldName, baseCode, stored);
}

// A crop whose base code is not in kCulturas, such as one the user created, keeps its stored name.
QString DefaultDataI18nHelper::culturaNome(const QString& baseCode, const QString& stored)
{
    return fromTable(kCulturas, std::size(kCulturas), baseCode, stored);
}

// Same lookup over the fertilizer table: "ADUBO_SIMPLES_2" under "pt" answers "Ureia".
QString DefaultDataI18nHelper::aduboSimplesNome(const QString& baseCode, const QString& stored)
{
    return fromTable(kAdubosSimples, std::size(kAdubosSimples), baseCode, stored);
}
