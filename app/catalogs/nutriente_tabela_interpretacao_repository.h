#pragma once

#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"
#include "db/record_list.h"

#include <QHash>
#include <QList>
#include <QString>

// The nutrient tables with their classes, ranges and cells. Nothing here
// cascades: deleting a table leaves its rows below unless the caller
// deletes them first.
class NutrienteTabelaInterpretacaoRepository {
public:
    explicit NutrienteTabelaInterpretacaoRepository(
        QString table = QStringLiteral("tb_nutriente_tabela_interpretacao"))
        : m_table(std::move(table))
    {
    }

    std::optional<NutrienteTabelaInterpretacaoApi> selectById(qint64 id) const;

    // A table read deep, with the crop table and the nutrient its row names.
    struct DaCultura {
        qint64 idCulturaTabela;
        qint64 idNutriente;
        NutrienteTabelaInterpretacaoApi tabela;
    };
    // The tables of these crop tables for these nutrients, in storage order,
    // each read deep; a fixed number of statements.
    RecordList<DaCultura> selectByCulturaTabelas(const QList<qint64>& idsCulturaTabela,
                                                 const QList<qint64>& idsNutriente) const;
    // The first (lowest id) table of the nutrient, joined to its crop table,
    // narrowed to the crop and to the crop table when given; read deep. A
    // read of one table to compute or print with: its errors, and a table that
    // cannot be read, reach the caller.
    std::optional<NutrienteTabelaInterpretacaoApi> selectOne(std::optional<qint64> idCultura,
                                                             std::optional<qint64> idCulturaTabela,
                                                             qint64 idNutriente) const;
    RecordList<NivelSolo> selectNiveisSolo(qint64 idTabela) const;
    RecordList<TeorSolo> selectTeoresSolo(qint64 idTabela) const;
    RecordList<NutrienteSolo> selectNutrientesSolo(qint64 idTabela) const;

    // The table's own row; its lists are not written.
    bool insertApi(NutrienteTabelaInterpretacaoApi& tabela) const;
    bool insertNivelSolo(NivelSolo& nivel) const;
    bool insertTeorSolo(TeorSolo& teor) const;
    bool insertNutrienteSolo(NutrienteSolo& valor) const;

    bool deleteApi(const NutrienteTabelaInterpretacaoApi& tabela) const;
    bool deleteNivelSolo(qint64 id) const;
    bool deleteTeorSolo(qint64 id) const;
    bool deleteNutrienteSolo(qint64 id) const;

    // Reads the rows deep: their owners (simplified), nutrients, units,
    // extractors and the three lists, one batch each for all the rows. A
    // table one of whose classes, ranges or cells cannot be read is left out.
    RecordList<NutrienteTabelaInterpretacaoApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    // fromRows, each table handed with its row to `finish` for the record it makes.
    template<typename Finish>
    auto read(const QList<QVariantMap>& rows, Finish finish) const;

    QString m_table;
};
