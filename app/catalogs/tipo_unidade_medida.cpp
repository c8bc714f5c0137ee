/*
 * Maps each TipoUnidadeMedida member to its lowercase text and back through the kNames table, so
 * name and parse round-trip for the eight listed members.
 */
#include "catalogs/tipo_unidade_medida.h"

#include <array>
#include <utility>

namespace TipoUnidadeMedidaOps {

namespace {
constexpr std::array<std::pair<TipoUnidadeMedida, const char*>, 8> kNames{{
    {TipoUnidadeMedida::analise, "analise"},
    {TipoUnidadeMedida::area, "area"},
    {TipoUnidadeMedida::peso, "peso"},
    {TipoUnidadeMedida::porcentagem, "porcentagem"},
    {TipoUnidadeMedida::dosagem, "dosagem"},
    {TipoUnidadeMedida::velocidade, "velocidade"},
    {TipoUnidadeMedida::distancia, "distancia"},
    {TipoUnidadeMedida::exportacao, "exportacao"},
}};
} // namespace

// A member missing from kNames gives empty text.
QString name(TipoUnidadeMedida tipo)
{
    for (const auto& [member, text] : kNames)
        if (member == tipo)
            return QString::fromLatin1(text);
    return {};
}

std::optional<TipoUnidadeMedida> parse(const QString& text)
{
    // An exact, case-sensitive match, so "Area" or an empty text gives nullopt.
    for (const auto& [member, name] : kNames)
        if (text == QLatin1String(name))
            return member;
    return std::nullopt;
}

} // namespace TipoUnidadeMedidaOps
