#pragma once

#include "farm/proprietario_api.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A property (tb_propriedade) with its loaded owner.
class PropriedadeApi {
public:
    std::optional<qint64> id;
    QString uuid;
    std::optional<ProprietarioApi> proprietario;
    QString nome;
    QString cidade;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    // Loads the owner named by id_proprietario (empty when it is gone).
    static PropriedadeApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    // Nothing for no id or no row.
    static std::optional<PropriedadeApi> getById(std::optional<qint64> id);
};
