/*
 * Picks the file path of a crop's picture. Seeded base codes map through a fixed table. Other
 * crops use their lower-cased, accent-free, trimmed name, and an empty result falls back to the
 * vegetables picture.
 */
#include "catalogs/cultura_asset_helper.h"

#include "common/app_string.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The 29 in the type must equal the number of entries. Codes 28 and 29 share one file, and "arroz
// irrigado" keeps its space in the file name.
constexpr std::array<std::pair<const char*, const char*>, 29> kFiles{{
    {"CULTURA_1", "soja"},         {"CULTURA_2", "milho"},        {"CULTURA_3", "trigo"},
    {"CULTURA_4", "feijao"},       {"CULTURA_5", "algodao"},      {"CULTURA_6", "aveia"},
    {"CULTURA_7", "arroz"},        {"CULTURA_8", "alho"},         {"CULTURA_9", "batata"},
    {"CULTURA_10", "beterraba"},   {"CULTURA_11", "tomate"},      {"CULTURA_12", "repolho"},
    {"CULTURA_13", "alface"},      {"CULTURA_14", "pimentao"},    {"CULTURA_15", "berinjela"},
    {"CULTURA_16", "quiabo"},      {"CULTURA_17", "couve"},       {"CULTURA_18", "pepino"},
    {"CULTURA_19", "melancia"},    {"CULTURA_20", "melao"},       {"CULTURA_21", "arroz irrigado"},
    {"CULTURA_22", "abobrinha"},   {"CULTURA_23", "cenoura"},     {"CULTURA_24", "rabanete"},
    {"CULTURA_25", "maracuja"},    {"CULTURA_26", "cafe"},        {"CULTURA_27", "hortalicas"},
    {"CULTURA_28", "frutiferas"},  {"CULTURA_29", "frutiferas"},
}};

} // namespace

QString CulturaAssetHelper::path(const QString& baseCode, const QString& nome)
{
    QString file;
    // A linear search that stops at the first matching code.
    for (const auto& [code, name] : kFiles)
        if (baseCode == QLatin1String(code)) {
            file = QString::fromLatin1(name);
            break;
        }
    if (file.isEmpty()) {
        // Example: a user crop "Mandioca " gives "assets/images/culturas/mandioca.png". Nothing
        // here checks that the file exists.
        file = AppString::toRemoveAccents(nome.toLower()).trimmed();
        // A name made only of spaces also ends up here.
        if (file.isEmpty())
            file = u"hortalicas"_s;
    }
    return u"assets/images/culturas/"_s + file + u".png"_s;
}
