#pragma once

#include <QString>

// The captions of the analysis fields that are the same in every language.
namespace AnaliseRotulos {
inline QString ph() { return QStringLiteral("pH"); }
inline QString mo() { return QStringLiteral("Matéria orgânica"); }
} // namespace AnaliseRotulos
