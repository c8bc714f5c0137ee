#pragma once

#include <QString>

// The name comparison of the fertilization types and the limes: lower-cased
// (full Unicode), the Portuguese accents á à â ã é ê í ó ô õ ú ç folded, and
// trimmed; inner spaces and every other character stay as they are.
namespace CatalogName {
QString normalize(const QString& text);
} // namespace CatalogName
