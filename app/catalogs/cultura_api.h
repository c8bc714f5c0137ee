#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A crop (tb_cultura). `nome` holds the display name: a seeded crop's name
// in the interface language, else the stored name.
class CulturaApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString nomeCientifico;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    static CulturaApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
