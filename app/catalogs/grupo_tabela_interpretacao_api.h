#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// An interpretation group (tb_grupo_tabela_interpretacao): a named set of
// crop tables, such as one per state. Seed markers are carried unchanged.
class GrupoTabelaInterpretacaoApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString descricao;
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;
    QDateTime dataCriacao;

    static GrupoTabelaInterpretacaoApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
