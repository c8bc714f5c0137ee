#pragma once

#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class GrupoTabelaInterpretacaoRepository {
public:
    explicit GrupoTabelaInterpretacaoRepository(QString table = QStringLiteral("tb_grupo_tabela_interpretacao"))
        : m_table(std::move(table))
    {
    }

    // Every group once, in storage order.
    RecordList<GrupoTabelaInterpretacaoApi> select() const;
    std::optional<GrupoTabelaInterpretacaoApi> selectById(qint64 id) const;
    // The groups with these ids, in one statement.
    RecordList<GrupoTabelaInterpretacaoApi> selectByIds(const QList<qint64>& ids) const;
    bool insertApi(GrupoTabelaInterpretacaoApi& grupo) const;
    // The group's row only: its crop tables stay.
    bool deleteApi(const GrupoTabelaInterpretacaoApi& grupo) const;

private:
    QString m_table;
};
