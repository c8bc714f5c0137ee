#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A requester of analyses (tb_solicitante).
class SolicitanteApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString funcao;
    QString registro;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    static SolicitanteApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    static std::optional<SolicitanteApi> getById(std::optional<qint64> id);
};
