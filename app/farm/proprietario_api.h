#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// An owner (tb_proprietario). A seeded owner reads with its name and city
// in the interface language.
class ProprietarioApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString cidade;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    static ProprietarioApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
