#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

// One row of the access log: one per start of the program.
struct Acesso {
    std::optional<qint64> id;
    bool ativo = true;
    QDateTime data;

    // The uuid and both timestamps are made each time the map is built.
    QVariantMap toMap() const;
};
