/*
 * Maps EnumUnidadeProducao to and from its member names and label keys through two tables indexed
 * by the enum's underlying value, so both tables must follow the enum's declaration order.
 */
#include "reference/enum_unidade_producao.h"

#include <array>

using Key = AppLocalizations::Key;

namespace {
constexpr std::array<const char*, 4> kNames{"ESPIGAS", "KG", "MOLHOS", "PES"};
constexpr std::array<Key, 4> kRotulos{Key::hortalicaUnidadeEspigas, Key::hortalicaUnidadeKg,
                                      Key::hortalicaUnidadeMolhos, Key::hortalicaUnidadePes};
} // namespace

namespace EnumUnidadeProducaoOps {

QString name(EnumUnidadeProducao unidade) { return QString::fromLatin1(kNames[std::size_t(unidade)]); }

std::optional<EnumUnidadeProducao> fromName(const QString& name)
{
    // A linear search over the four names; the index found is cast back, so "ESPIGAS" gives 0 and
    // "PES" gives 3.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return EnumUnidadeProducao(i);
    return std::nullopt;
}

Key rotulo(EnumUnidadeProducao unidade) { return kRotulos[std::size_t(unidade)]; }

} // namespace EnumUnidadeProducaoOps
