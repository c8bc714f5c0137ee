#pragma once

#include "common/json_text.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// One sanitary-void period of a state, or of a region of a state. The period
// includes both ends.
struct Regiao {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QString> regiao;
    QStringList cidades;

    // Throws FormatoJsonError on a member of the wrong JSON type or a date
    // that is no ISO-8601 date-time.
    static Regiao fromMap(const JsonValue& map);
};
