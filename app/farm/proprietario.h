#pragma once

#include "common/seeded_record.h"
#include "farm/proprietario_api.h"

#include <QString>
#include <QVariantMap>

// The owner as the owner screen edits it: the same fields and column map as
// ProprietarioApi.
class Proprietario : public SeededRecord {
public:
    QString nome;
    QString cidade;

    static Proprietario fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    // Writes the map and reads it back as a ProprietarioApi.
    ProprietarioApi toApi() const;
};
