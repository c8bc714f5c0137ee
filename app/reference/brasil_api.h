#pragma once

#include "reference/estado.h"

#include <QList>

// The states-and-cities list.
struct BrasilApi {
    QList<Estado> estados;

    static BrasilApi fromMap(const JsonValue& map);
    // The states file: a JSON object with "estados". Throws FormatoJsonError
    // on bad JSON, a top level that is no object, or a bad state.
    static BrasilApi fromJson(const QByteArray& json);
};
