/*
 * Reads and writes tb_adubacao_pastagem_acre. Reads take the rows, gather the ids they name, load
 * the analyses and sources for those ids in sets, and attach each to its record. saveApi decides
 * between update and insert inside a write transaction. It works on a copy that replaces the
 * caller's record only after commit, so a write that throws leaves the caller's record as it was.
 */
#include "fertilization/adubacao_pastagem_acre_repository.h"

#include "catalogs/adubo_simples_repository.h"
#include "common/iso_date.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The columns in the order toMap writes them (QVariantMap sorts its keys).
const QStringList& colunas()
{
    // updateApiRaw sets exactly these columns, so a column that toMap writes but this list lacks
    // is never updated.
    static const QStringList nomes{
        u"id"_s,           u"id_analise"_s,       u"renovacao"_s,        u"pasto_consorciado"_s,
        u"usar_prem"_s,    u"prem"_s,             u"teor_argila"_s,      u"dose_n"_s,
        u"id_adubo_fonte_n"_s, u"id_adubo_fonte_p"_s, u"id_adubo_fonte_k"_s, u"prem_utilizado"_s,
        u"p_solo"_s,       u"k_solo"_s,           u"dose_p2o5"_s,        u"dose_k2o"_s,
        u"dose_fonte_n"_s, u"dose_fonte_p"_s,     u"dose_fonte_k"_s,     u"data_criacao"_s,
        u"data_alteracao"_s,
    };
    return nomes;
}

// After an insert the record keeps the creation time that was written, which toMap set to now when
// the record had none.
void guardarCriacao(AdubacaoPastagemAcreApi& adubacao, const QVariantMap& row)
{
    if (!adubacao.dataCriacao.isValid())
        adubacao.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
}

} // namespace

RecordList<AdubacaoPastagemAcreApi> AdubacaoPastagemAcreRepository::select() const
{
    return fromRows(SqlService::select(u"SELECT * FROM tb_adubacao_pastagem_acre ORDER BY data_alteracao DESC"_s));
}

RecordList<AdubacaoPastagemAcreApi> AdubacaoPastagemAcreRepository::selectHistorico() const
{
    // false: the analyses are not loaded for the history, while the sources still are.
    return fromRows(SqlService::select(u"SELECT * FROM tb_adubacao_pastagem_acre ORDER BY data_alteracao DESC"_s),
                    false);
}

RecordList<AdubacaoPastagemAcreApi> AdubacaoPastagemAcreRepository::fromRows(const QList<QVariantMap>& rows,
                                                                        bool comAnalises) const
{
    const RelatedRecords<AnaliseApi> analises(
        comAnalises ? RecordRows::idsIn(rows, u"id_analise"_s) : QList<qint64>(),
        [](const QList<qint64>& ids) { return AnaliseRepository().selectByIds(ids); });
    // The ids of the three source columns are gathered together, so the sources are looked up at
    // once for every role and row.
    const RelatedRecords<AduboSimplesApi> fontes(
        RecordRows::idsIn(rows, QStringList{u"id_adubo_fonte_n"_s, u"id_adubo_fonte_p"_s, u"id_adubo_fonte_k"_s}), [](const QList<qint64>& ids) { return AduboSimplesRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        AdubacaoPastagemAcreApi a = AdubacaoPastagemAcreApi::fromColumns(row);
        a.analise = analises.of(a.idAnalise);
        a.fonteN = fontes.of(a.idAduboFonteN);
        a.fonteP = fontes.of(a.idAduboFonteP);
        a.fonteK = fontes.of(a.idAduboFonteK);
        return a;
    });
}

std::optional<AdubacaoPastagemAcreApi> AdubacaoPastagemAcreRepository::selectApiById(qint64 id) const
{
    return RecordRows::one([&] { return fromRows(RecordRows::byId(u"tb_adubacao_pastagem_acre"_s, id)); });
}

AdubacaoPastagemAcreApi& AdubacaoPastagemAcreRepository::insertApi(AdubacaoPastagemAcreApi& adubacao) const
{
    const QVariantMap row = adubacao.toMap();
    const qint64 id = SqlService::insert(AdubacaoPastagemAcreApi::tabela(), row);
    adubacao.id = id;
    guardarCriacao(adubacao, row);
    return adubacao;
}

AdubacaoPastagemAcreApi& AdubacaoPastagemAcreRepository::saveApi(AdubacaoPastagemAcreApi& adubacao) const
{
    WriteTransaction transacao;
    // A record whose id names no row is inserted, with its id column set by toMap.
    const bool existe =
        adubacao.id &&
        !SqlService::select(u"SELECT id FROM tb_adubacao_pastagem_acre WHERE id = ?"_s, {*adubacao.id}).isEmpty();
    AdubacaoPastagemAcreApi gravada = adubacao;
    if (existe)
        updateApiRaw(gravada);
    else
        insertApi(gravada);
    transacao.commit();
    // Assigned only after commit, so the caller's record picks up any new id and creation time
    // only when the write is kept.
    adubacao = std::move(gravada);
    return adubacao;
}

AdubacaoPastagemAcreApi& AdubacaoPastagemAcreRepository::updateApiRaw(AdubacaoPastagemAcreApi& adubacao) const
{
    if (!adubacao.id)
        return insertApi(adubacao);
    const QVariantMap row = adubacao.toMap();
    QStringList sets;
    QVariantList args;
    // id is skipped in SET and appended last to match the WHERE placeholder; the other values
    // follow the order of colunas.
    for (const QString& coluna : colunas()) {
        if (coluna == u"id"_s)
            continue;
        sets.append(coluna + u" = ?"_s);
        args.append(row.value(coluna));
    }
    args.append(*adubacao.id);
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET "_s + sets.join(u", "_s) + u" WHERE id = ?"_s, args);
    return adubacao;
}
