#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A soil extractor of tb_extrator (read only): 1 Mehlich-1, 2 Mehlich-3,
// 3 Resina. Equal by id: pickers and the fertilization compare them so.
class ExtratorApi {
public:
    std::optional<qint64> id;
    QString nome;
    QString descricao;

    static ExtratorApi fromMap(const QVariantMap& row);
    bool operator==(const ExtratorApi& other) const { return id == other.id; }
};
