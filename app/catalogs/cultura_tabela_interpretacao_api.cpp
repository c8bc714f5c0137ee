#include "catalogs/cultura_tabela_interpretacao_api.h"

#include "catalogs/cultura_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {
constexpr qint64 kFosforo = 2;
constexpr qint64 kPotassio = 3;
} // namespace

CulturaTabelaInterpretacaoApi CulturaTabelaInterpretacaoApi::fromMapSimplificado(const QVariantMap& row)
{
    CulturaTabelaInterpretacaoApi c;
    c.id = readInt(row, u"id"_s);
    c.uuid = readText(row, u"uuid"_s);
    c.descricao = readText(row, u"descricao"_s);
    if (const auto idGrupo = readInt(row, u"id_grupo_tabela_interpretacao"_s))
        c.grupo = GrupoTabelaInterpretacaoRepository().selectById(*idGrupo);
    if (const auto idCultura = readInt(row, u"id_cultura"_s))
        c.cultura = CulturaRepository().selectApiById(*idCultura);
    c.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return c;
}

CulturaTabelaInterpretacaoApi CulturaTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    CulturaTabelaInterpretacaoApi c = fromMapSimplificado(row);
    const auto idCultura = readInt(row, u"id_cultura"_s);
    // Without its own id a row would match every crop table of the crop.
    if (!c.id)
        return c;
    const NutrienteTabelaInterpretacaoRepository repository;
    c.tabFosforo = repository.selectOne(idCultura, c.id, kFosforo);
    c.tabPotassio = repository.selectOne(idCultura, c.id, kPotassio);
    return c;
}

QVariantMap CulturaTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_grupo_tabela_interpretacao"_s, grupo ? intValue(grupo->id) : QVariant());
    m.insert(u"id_cultura"_s, cultura ? intValue(cultura->id) : QVariant());
    m.insert(u"descricao"_s, textValue(descricao));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
