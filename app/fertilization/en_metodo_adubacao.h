#pragma once

#include <QString>

#include <optional>

// The methods of a new fertilization of a field, in the order the method
// dialog lists them: table-based (simplified), advanced (complete), manual.
enum class EnMetodoAdubacao { tabela, avancada, manual };

namespace EnMetodoAdubacaoOps {
// "tabela", "avancada" or "manual".
QString name(EnMetodoAdubacao metodo);
std::optional<EnMetodoAdubacao> fromName(const QString& name);
} // namespace EnMetodoAdubacaoOps
