#pragma once

#include <QString>

#include <optional>

// The kinds of unit, each stored in tb_unidade.tipo as its own name.
enum class TipoUnidadeMedida { analise, area, peso, porcentagem, dosagem, velocidade, distancia, exportacao };

namespace TipoUnidadeMedidaOps {
QString name(TipoUnidadeMedida tipo);
// Exact, case-sensitive; nothing for any other text.
std::optional<TipoUnidadeMedida> parse(const QString& text);
} // namespace TipoUnidadeMedidaOps
