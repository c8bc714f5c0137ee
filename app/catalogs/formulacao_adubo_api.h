#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// An N-P-K formulation (tb_formulacao_adubo); grades in whole percent. A row
// with a fractional grade cannot be read.
class FormulacaoAduboApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString fabricante;
    std::optional<qint64> vN, vP, vK;
    QDateTime dataCriacao;

    static FormulacaoAduboApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
