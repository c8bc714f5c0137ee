/*
 * Maps EnumMes to three-letter month codes and to localization keys through two parallel 12-entry
 * tables, both indexed by the enum's value.
 */
#include "reference/enum_mes.h"

#include <array>

using Key = AppLocalizations::Key;

namespace {
constexpr std::array<const char*, 12> kNames{"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                             "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
constexpr std::array<Key, 12> kRotulos{
    Key::mesCalendarioJaneiro, Key::mesCalendarioFevereiro, Key::mesCalendarioMarco,
    Key::mesCalendarioAbril,   Key::mesCalendarioMaio,      Key::mesCalendarioJunho,
    Key::mesCalendarioJulho,   Key::mesCalendarioAgosto,    Key::mesCalendarioSetembro,
    Key::mesCalendarioOutubro, Key::mesCalendarioNovembro,  Key::mesCalendarioDezembro,
};
} // namespace

namespace EnumMesOps {

// Indexes by the enum's integer value, as fromName's EnumMes(i) does, so enumerators run 0 to 11
// in month order.
QString name(EnumMes mes) { return QString::fromLatin1(kNames[std::size_t(mes)]); }

std::optional<EnumMes> fromName(const QString& name)
{
    // The match is exact and case-sensitive, so "jan" gives none.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return EnumMes(i);
    return std::nullopt;
}

Key rotulo(EnumMes mes) { return kRotulos[std::size_t(mes)]; }

// Takes a 1-based month. Any value outside 1 to 12 falls back to January's key, so 13 gives
// mesCalendarioJaneiro.
Key rotuloDoMes(int mes) { return kRotulos[std::size_t(mes >= 1 && mes <= 12 ? mes - 1 : 0)]; }

} // namespace EnumMesOps
