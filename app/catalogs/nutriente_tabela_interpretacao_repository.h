#pragma once

#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"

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

private:
    QString m_table;
};
