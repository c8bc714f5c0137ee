/*
 * Holds the table of eight soil texture classes, each with its clay range, and derives every
 * lookup from it: code, texture, description, the stored text, and the middle of the clay range.
 * It also looks classes up in reverse, from stored text or from a clay percentage.
 */
#include "common/en_tipo_solo.h"

#include <array>
#include <cmath>

namespace EnTipoSoloOps {

namespace {
constexpr std::array<EnTipoSoloInfo, 8> kClasses{{
    {EnTipoSolo::t, 1, "Textura arenosa", "menos de 7% de argila", 0, 7},
    {EnTipoSolo::t2, 2, "Textura arenosa", "7% a 15% de argila", 7, 15},
    {EnTipoSolo::t3, 3, "Textura média", "15% a 25% de argila", 15, 25},
    {EnTipoSolo::t4, 4, "Textura média", "25% a 35% de argila", 25, 35},
    {EnTipoSolo::t5, 5, "Argiloso", "35% a 47% de argila", 35, 47},
    {EnTipoSolo::t7, 6, "Argiloso", "47% a 60% de argila", 47, 60},
    {EnTipoSolo::t8, 7, "Muito argiloso", "60% a 70% de argila", 60, 70},
    {EnTipoSolo::t9, 8, "Muito argiloso", "mais de 70% de argila", 70, 100},
}};
} // namespace

std::span<const EnTipoSoloInfo> all() { return kClasses; }

// Indexing by the enum's value relies on the rows following the enum's declaration order.
const EnTipoSoloInfo& info(EnTipoSolo member) { return kClasses[static_cast<size_t>(member)]; }

int codigo(EnTipoSolo member) { return info(member).codigo; }
QString textura(EnTipoSolo member) { return QString::fromUtf8(info(member).textura); }
QString descricao(EnTipoSolo member) { return QString::fromUtf8(info(member).descricao); }
// For t5 this gives (35 + 47) / 2 = 41.
double meioFaixaArgila(EnTipoSolo member) { return (info(member).argilaMin + info(member).argilaMax) / 2.0; }

QString textoArmazenado(EnTipoSolo member)
{
    // t3 is stored as "3 - Textura média - 15% a 25% de argila".
    return QStringLiteral("%1 - %2 - %3").arg(codigo(member)).arg(textura(member), descricao(member));
}

std::optional<EnTipoSolo> fromTexto(const QString& stored)
{
    if (stored.isEmpty())
        return std::nullopt;
    // Only the text before the first hyphen is compared, so a stored text maps by its code even if
    // its descriptions differ.
    const QString code = stored.section(QLatin1Char('-'), 0, 0).trimmed();
    for (const auto& c : kClasses)
        if (QString::number(c.codigo) == code)
            return c.member;
    return std::nullopt;
}

std::optional<EnTipoSolo> fromArgila(double clay)
{
    if (!std::isfinite(clay))
        return std::nullopt;
    for (const auto& c : kClasses) {
        const bool last = c.member == EnTipoSolo::t9;
        // The ranges are half-open, so a boundary such as 15 falls into the upper class (t3); only
        // the last class also takes exactly 100. Values below 0 or above 100 find no class.
        if (clay >= c.argilaMin && (last ? clay <= c.argilaMax : clay < c.argilaMax))
            return c.member;
    }
    return std::nullopt;
}

} // namespace EnTipoSoloOps
