#pragma once

#include "farm/analise_api.h"

#include <QList>
#include <QString>

class AnaliseRepository {
public:
    explicit AnaliseRepository(QString table = QStringLiteral("tb_analise")) : m_table(std::move(table)) {}

    // Every analysis, or only the field's; in row order.
    QList<AnaliseApi> select(std::optional<qint64> idCampo = std::nullopt) const;
    QList<AnaliseApi> selectParaAdubacao() const;
    std::optional<AnaliseApi> selectApiById(qint64 id) const;
    bool insertApi(AnaliseApi& analise) const;
    // The analysis row only; true when it went.
    bool deleteApi(const AnaliseApi& analise) const;

private:
    QString m_table;
};
