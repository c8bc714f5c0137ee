#pragma once

#include "reference/regiao.h"

#include <QList>

// The sanitary-void entry of one state in an ordinance file.
struct VazioSanitarioApi {
    std::optional<QString> estado;
    QList<Regiao> regioes;

    // Throws FormatoJsonError (see Regiao::fromMap).
    static VazioSanitarioApi fromMap(const JsonValue& map);
    // An ordinance file: a JSON array of entries, in file order. Throws
    // FormatoJsonError on bad JSON, a top level that is no array, or a bad entry.
    static QList<VazioSanitarioApi> fromJson(const QByteArray& json);
};
