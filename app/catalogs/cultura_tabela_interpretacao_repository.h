#pragma once

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class CulturaTabelaInterpretacaoRepository {
public:
    explicit CulturaTabelaInterpretacaoRepository(QString table = QStringLiteral("tb_cultura_tabela_interpretacao"))
        : m_table(std::move(table))
    {
    }

    // Every crop table, or only those of a group whose row still exists;
    // storage order, each read deep.
    RecordList<CulturaTabelaInterpretacaoApi> select(std::optional<qint64> idGrupo = std::nullopt) const;
    // Read without its nutrient tables.
    std::optional<CulturaTabelaInterpretacaoApi> selectById(qint64 id) const;
    // The same for several, in a fixed number of statements.
    RecordList<CulturaTabelaInterpretacaoApi> selectByIdsSimplificado(const QList<qint64>& ids) const;
    // The crop table's row only, never its nutrient tables.
    bool insertApi(CulturaTabelaInterpretacaoApi& tabela) const;
    // The crop table's row only.
    bool deleteApi(const CulturaTabelaInterpretacaoApi& tabela) const;

    // Reads the rows with their groups and crops, one batch each.
    RecordList<CulturaTabelaInterpretacaoApi> fromRowsSimplificado(const QList<QVariantMap>& rows) const;
    // The same, then each row's phosphorus and potassium tables, read deep,
    // for all the rows at once.
    RecordList<CulturaTabelaInterpretacaoApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    RecordList<CulturaTabelaInterpretacaoApi> read(const QList<QVariantMap>& rows, bool comTabelas) const;

    QString m_table;
};
