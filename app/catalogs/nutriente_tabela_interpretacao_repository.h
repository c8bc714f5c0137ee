#pragma once

#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"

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

    // A crop table, and the crop its tables must belong to (none: any).
    struct Owner {
        qint64 idCulturaTabela;
        std::optional<qint64> idCultura;
    };
    // selectOne for many crop tables and nutrients at once, keyed by crop
    // table and nutrient; a fixed number of statements.
    QHash<std::pair<qint64, qint64>, NutrienteTabelaInterpretacaoApi>
    selectFirstOf(const QList<Owner>& owners, const QList<qint64>& idsNutriente) const;
    // The first (lowest id) table of the nutrient, joined to its crop table,
    // narrowed to the crop and to the crop table when given; read deep.
    std::optional<NutrienteTabelaInterpretacaoApi> selectOne(std::optional<qint64> idCultura,
                                                             std::optional<qint64> idCulturaTabela,
                                                             qint64 idNutriente) const;
    QList<NivelSolo> selectNiveisSolo(qint64 idTabela) const;
    QList<TeorSolo> selectTeoresSolo(qint64 idTabela) const;
    QList<NutrienteSolo> selectNutrientesSolo(qint64 idTabela) const;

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
    // extractors and the three lists, one batch each for all the rows.
    QList<NutrienteTabelaInterpretacaoApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    QString m_table;
};
