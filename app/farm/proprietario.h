#pragma once

#include "farm/proprietario_api.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The owner as the owner screen edits it: the same fields and column map as
// ProprietarioApi.
class Proprietario {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString cidade;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    static Proprietario fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    // Writes the map and reads it back as a ProprietarioApi.
    ProprietarioApi toApi() const;
};
