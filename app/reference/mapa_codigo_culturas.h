#pragma once

#include <QList>
#include <QString>

#include <utility>

// The crop codes of the government's report server: crop name and its three-digit
// code, in the server's order. No two names are the same after lower-casing and
// accent removal, so a lookup by that form is never ambiguous.
namespace MapaCodigoCulturas {

const QList<std::pair<QString, QString>>& mapCodigoCulturas();

} // namespace MapaCodigoCulturas
