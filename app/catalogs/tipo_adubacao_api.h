#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A fertilization type of tb_tipo_adubacao (read only). The tests look at
// the base code, else the seed id, else the normalised name.
class TipoAdubacaoApi {
public:
    std::optional<qint64> id;
    QString uuid;
    QString nome;
    QString descricao;
    QString baseCode;

    static TipoAdubacaoApi fromMap(const QVariantMap& row);

    bool isCorrecao() const;
    bool isManutencao() const;
    bool isCorrecaoManutencao() const;
};
