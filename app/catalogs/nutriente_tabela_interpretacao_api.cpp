#include "catalogs/nutriente_tabela_interpretacao_api.h"

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/nutriente_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NutrienteTabelaInterpretacaoApi NutrienteTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    NutrienteTabelaInterpretacaoApi t;
    t.id = readInt(row, u"id"_s);
    t.uuid = readText(row, u"uuid"_s);
    if (const auto idCulturaTabela = readInt(row, u"id_cultura_tabela_interpretacao"_s))
        if (auto owner = CulturaTabelaInterpretacaoRepository().selectById(*idCulturaTabela))
            t.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(std::move(*owner));
    if (const auto idNutriente = readInt(row, u"id_nutriente"_s))
        t.nutriente = NutrienteRepository().selectById(*idNutriente);
    if (const auto idUnidade = readInt(row, u"id_unidade"_s))
        t.unidade = UnidadeMedidaRepository().selectById(*idUnidade);
    if (const auto idExtrator = readInt(row, u"id_extrator"_s))
        t.extrator = ExtratorRepository().selectApiById(*idExtrator);
    t.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    if (t.id) {
        const NutrienteTabelaInterpretacaoRepository repository;
        t.niveis = repository.selectNiveisSolo(*t.id);
        t.teores = repository.selectTeoresSolo(*t.id);
        t.valores = repository.selectNutrientesSolo(*t.id);
    }
    return t;
}

QVariantMap NutrienteTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_cultura_tabela_interpretacao"_s, culturaTabela ? intValue(culturaTabela->id) : QVariant());
    m.insert(u"id_nutriente"_s, nutriente ? intValue(nutriente->id) : QVariant());
    m.insert(u"id_unidade"_s, unidade ? intValue(unidade->id) : QVariant());
    m.insert(u"id_extrator"_s, extrator ? intValue(extrator->id) : QVariant());
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
