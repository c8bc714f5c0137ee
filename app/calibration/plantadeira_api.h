#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A seeder of the registry: its name, maker and the tooth counts of its
// driving (motora) and driven (movida) gears, each count at most once per list.
// The gears live in tables of their own (EngrenagemRepository).
struct PlantadeiraApi {
    std::optional<qint64> id;
    QString uuid;
    std::optional<QString> fabricante;
    std::optional<QString> nome;
    QList<int> motora;
    QList<int> movida;
    std::optional<QDateTime> dataCriacao;
    std::optional<QDateTime> dataAlteracao;

    static PlantadeiraApi fromMap(const QVariantMap& map);
    // id, uuid, fabricante, nome, motora, movida, data_criacao, data_alteracao.
    QVariantMap toMap() const;
};
