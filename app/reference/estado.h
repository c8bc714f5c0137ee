#pragma once

#include "common/json_text.h"

#include <QStringList>

#include <optional>

// One state of the states-and-cities list.
struct Estado {
    std::optional<QString> nome;
    QStringList cidades;

    // Reads "nome" and "cidades"; "sigla" must be text or absent and is not
    // kept. Throws FormatoJsonError on a member of the wrong JSON type.
    static Estado fromMap(const JsonValue& map);
};
