/*
 * Converts a saved Acre pasture fertilization to and from its table columns and turns its stored
 * numbers back into a result. fromColumns reads the row alone. fromMap passes the row through the
 * repository, so the analysis and sources it names are loaded just as for a list. toMap writes the
 * columns back, taking each id from idOr.
 */
#include "fertilization/adubacao_pastagem_acre_api.h"

#include "common/record_values.h"
#include "fertilization/adubacao_pastagem_acre_orientacao.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "db/record_rows.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// The explicit id wins, then the loaded record's id, then a null value. With idAnalise empty and
// an analysis of id 7 loaded, the column gets 7.
template<typename R>
QVariant idOr(const std::optional<qint64>& id, const std::optional<R>& record)
{
    if (id)
        return intValue(id);
    return record ? intValue(record->id) : QVariant();
}

// A flag column: its default when absent or null, true exactly at 1.
bool flag(const QVariantMap& row, const QString& column, qint64 padrao)
{
    return readInt(row, column).value_or(padrao) == 1;
}

double numero(const QVariantMap& row, const QString& column) { return readReal(row, column).value_or(0.0); }

} // namespace

QVariantMap AdubacaoPastagemAcreApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"id_analise"_s, idOr(idAnalise, analise));
    m.insert(u"renovacao"_s, flagValue(renovacao));
    m.insert(u"pasto_consorciado"_s, flagValue(pastoConsorciado));
    m.insert(u"usar_prem"_s, flagValue(usarPrem));
    m.insert(u"prem"_s, realValue(prem));
    m.insert(u"teor_argila"_s, realValue(teorArgila));
    // prem and teor_argila may be absent and pass through realValue; the result numbers are plain
    // doubles and are written as they stand.
    m.insert(u"dose_n"_s, doseN);
    m.insert(u"id_adubo_fonte_n"_s, idOr(idAduboFonteN, fonteN));
    m.insert(u"id_adubo_fonte_p"_s, idOr(idAduboFonteP, fonteP));
    m.insert(u"id_adubo_fonte_k"_s, idOr(idAduboFonteK, fonteK));
    m.insert(u"prem_utilizado"_s, premUtilizado);
    m.insert(u"p_solo"_s, pSolo);
    m.insert(u"k_solo"_s, kSolo);
    m.insert(u"dose_p2o5"_s, doseP2O5);
    m.insert(u"dose_k2o"_s, doseK2O);
    m.insert(u"dose_fonte_n"_s, doseFonteN);
    m.insert(u"dose_fonte_p"_s, doseFonteP);
    m.insert(u"dose_fonte_k"_s, doseFonteK);
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

// A one-row list goes through fromRows, so the related records are loaded the same way as for a
// list.
AdubacaoPastagemAcreApi AdubacaoPastagemAcreApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return AdubacaoPastagemAcreRepository().fromRows({row}); });
}

AdubacaoPastagemAcreApi AdubacaoPastagemAcreApi::fromColumns(const QVariantMap& row)
{
    AdubacaoPastagemAcreApi a;
    a.id = readInt(row, u"id"_s);
    a.idAnalise = readInt(row, u"id_analise"_s);
    a.idAduboFonteN = readInt(row, u"id_adubo_fonte_n"_s);
    a.idAduboFonteP = readInt(row, u"id_adubo_fonte_p"_s);
    a.idAduboFonteK = readInt(row, u"id_adubo_fonte_k"_s);
    // Only renovacao defaults to 1, so a null phase reads as renewal, matching
    // AdubacaoPastagemAcreEntrada's defaults.
    a.renovacao = flag(row, u"renovacao"_s, 1);
    a.pastoConsorciado = flag(row, u"pasto_consorciado"_s, 0);
    a.usarPrem = flag(row, u"usar_prem"_s, 0);
    a.prem = readReal(row, u"prem"_s);
    a.teorArgila = readReal(row, u"teor_argila"_s);
    // An absent result column reads 0, which resultado accepts because it rejects only negative or
    // non-finite doses.
    a.doseN = numero(row, u"dose_n"_s);
    a.premUtilizado = numero(row, u"prem_utilizado"_s);
    a.pSolo = numero(row, u"p_solo"_s);
    a.kSolo = numero(row, u"k_solo"_s);
    a.doseP2O5 = numero(row, u"dose_p2o5"_s);
    a.doseK2O = numero(row, u"dose_k2o"_s);
    a.doseFonteN = numero(row, u"dose_fonte_n"_s);
    a.doseFonteP = numero(row, u"dose_fonte_p"_s);
    a.doseFonteK = numero(row, u"dose_fonte_k"_s);
    a.dataCriacao = readDateOrNone(row, u"data_criacao"_s);
    a.dataAlteracao = readDateOrNone(row, u"data_alteracao"_s);
    return a;
}

std::optional<AdubacaoPastagemAcreResultado> AdubacaoPastagemAcreApi::resultado() const
{
    // Any one of the six doses fails the whole result: a doseFonteP of -1 gives nothing, and so
    // does a NaN doseN.
    for (const double dose : {doseN, doseP2O5, doseK2O, doseFonteN, doseFonteP, doseFonteK})
        if (!std::isfinite(dose) || dose < 0)
            return std::nullopt;
    AdubacaoPastagemAcreResultado r;
    r.renovacao = renovacao;
    r.pastoConsorciado = pastoConsorciado;
    r.usarPrem = usarPrem;
    r.premUtilizado = premUtilizado;
    r.pSolo = pSolo;
    r.kSolo = kSolo;
    r.doseP2O5 = doseP2O5;
    r.doseK2O = doseK2O;
    r.doseN = doseN;
    r.fonteN = fonteN;
    r.fonteP = fonteP;
    r.fonteK = fonteK;
    r.doseFonteN = doseFonteN;
    r.doseFonteP = doseFonteP;
    r.doseFonteK = doseFonteK;
    r.aplicacaoN = AdubacaoPastagemAcreOrientacao::aplicacaoN(renovacao);
    r.aplicacaoP = AdubacaoPastagemAcreOrientacao::aplicacaoP(renovacao);
    // The analysis is present only when the repository loaded it. Records from selectHistorico
    // have none, so in renewal aplicacaoK treats the CTC as 0 and picks the text for a CTC up to
    // 5.0.
    r.aplicacaoK = AdubacaoPastagemAcreOrientacao::aplicacaoK(renovacao, analise);
    r.observacaoN = AdubacaoPastagemAcreOrientacao::observacaoN(renovacao, doseN);
    r.observacaoP = AdubacaoPastagemAcreOrientacao::observacaoP(renovacao);
    r.observacaoK = AdubacaoPastagemAcreOrientacao::observacaoK(renovacao);
    return r;
}
