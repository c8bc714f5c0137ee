/*
 * Converts a simplified fertilization between its in-memory record and a tb_adubacao row map.
 * toMap writes each referenced record as its id only, and fromColumns reads the row's plain
 * columns. fromMap instead hands the single row to AdubacaoRepository, which also resolves the
 * referenced records.
 */
#include "fertilization/adubacao_api.h"

#include "common/record_values.h"
#include "fertilization/adubacao_repository.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// A present record contributes its id through intValue and an absent one a null QVariant, so only
// the key of a referenced record ever reaches the row.
template<typename R>
QVariant idOf(const std::optional<R>& record)
{
    return record ? intValue(record->id) : QVariant();
}

} // namespace

QVariantMap AdubacaoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    // The interpretation group goes under id_interpretacao and the crop interpretation table under
    // id_tabela_interpretacao, so column names do not follow the field names one to one.
    m.insert(u"id_interpretacao"_s, idOf(grupoTabelaInterpretacao));
    m.insert(u"id_tabela_interpretacao"_s, idOf(culturaTabelaInterpretacao));
    m.insert(u"id_cultura_exportacao"_s, idOf(culturaExportacao));
    m.insert(u"id_analise"_s, idOf(analise));
    m.insert(u"desejado_p"_s, realValue(desejadoP));
    m.insert(u"desejado_k"_s, realValue(desejadoK));
    m.insert(u"id_tipo_adubacao"_s, idOf(tipoAdubacao));
    m.insert(u"id_tipo_adubo"_s, idOf(tipoAdubo));
    m.insert(u"id_adubo_fonte_n"_s, idOf(aduboFonteN));
    m.insert(u"qtd_adubo_fonte_n"_s, realValue(qtdAduboFonteN));
    m.insert(u"id_adubo_fonte_p"_s, idOf(aduboFonteP));
    m.insert(u"qtd_adubo_fonte_p"_s, realValue(qtdAduboFonteP));
    m.insert(u"id_adubo_fonte_k"_s, idOf(aduboFonteK));
    m.insert(u"qtd_adubo_fonte_k"_s, realValue(qtdAduboFonteK));
    m.insert(u"n"_s, realValue(n));
    m.insert(u"p"_s, realValue(p));
    m.insert(u"k"_s, realValue(k));
    m.insert(u"complementacao_n"_s, realValue(complementacaoN));
    m.insert(u"complementacao_p"_s, realValue(complementacaoP));
    m.insert(u"complementacao_k"_s, realValue(complementacaoK));
    m.insert(u"id_formulado"_s, idOf(formulado));
    m.insert(u"qtd_formulado"_s, realValue(qtdFormulado));
    m.insert(u"producao_estimada"_s, realValue(producaoEstimada));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

AdubacaoApi AdubacaoApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return AdubacaoRepository().fromRows({row}); });
}

// No id_* column is read here, so every referenced record stays empty. data_alteracao is read back
// even though toMap always replaces it with the current time on the next write.
AdubacaoApi AdubacaoApi::fromColumns(const QVariantMap& row)
{
    AdubacaoApi a;
    a.id = readInt(row, u"id"_s);
    a.uuid = readText(row, u"uuid"_s);
    a.desejadoP = readReal(row, u"desejado_p"_s);
    a.desejadoK = readReal(row, u"desejado_k"_s);
    a.qtdAduboFonteN = readReal(row, u"qtd_adubo_fonte_n"_s);
    a.qtdAduboFonteP = readReal(row, u"qtd_adubo_fonte_p"_s);
    a.qtdAduboFonteK = readReal(row, u"qtd_adubo_fonte_k"_s);
    a.n = readReal(row, u"n"_s);
    a.p = readReal(row, u"p"_s);
    a.k = readReal(row, u"k"_s);
    a.complementacaoN = readReal(row, u"complementacao_n"_s);
    a.complementacaoP = readReal(row, u"complementacao_p"_s);
    a.complementacaoK = readReal(row, u"complementacao_k"_s);
    a.qtdFormulado = readReal(row, u"qtd_formulado"_s);
    a.producaoEstimada = readReal(row, u"producao_estimada"_s);
    a.dataCriacao = readDateOrNone(row, u"data_criacao"_s);
    a.dataAlteracao = readDateOrNone(row, u"data_alteracao"_s);
    return a;
}
