/*
 * Reads and writes liming records through SqlService, and fills each record's analysis, limes and
 * potassium source from their own repositories. Every read goes through fromRows. It collects the
 * ids the rows name and loads each related kind in a batch before it builds the records. insert
 * works on a copy and replaces the caller's record only after the write returns.
 */
#include "liming/calagem_repository.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "common/iso_date.h"
#include "common/record_values.h"
#include "common/uuid_generate.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

using namespace Qt::StringLiterals;

Calagem& CalagemRepository::insert(Calagem& calagem) const
{
    // The row is written from a copy, so a failed write leaves the record
    // exactly as the page had it.
    Calagem gravada = calagem;
    // A record keeps its uuid across saves; only an empty uuid gets a fresh v4.
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    gravada.ativo = true;
    // The creation and change times below are read back from this same map, so the record carries
    // the values its row was written with.
    const QVariantMap row = gravada.toMap();
    const qint64 id = SqlService::insert(Calagem::tabela(), row);
    gravada.id = id;
    gravada.dataCriacao = IsoDate::parse(row.value(u"dataCriacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"dataAlteracao"_s).toString());
    // Reached only when SqlService::insert returns; at that point the copy replaces the caller's
    // record.
    calagem = std::move(gravada);
    return calagem;
}

RecordList<Calagem> CalagemRepository::select() const
{
    return fromRows(SqlService::select(u"SELECT * FROM calagem ORDER BY id DESC"_s));
}

RecordList<Calagem> CalagemRepository::selectHistorico() const
{
    // Same query as select; only the analysis batch is skipped.
    return fromRows(SqlService::select(u"SELECT * FROM calagem ORDER BY id DESC"_s), Analises::deixar);
}

std::optional<Calagem> CalagemRepository::selectById(qint64 id) const
{
    return RecordRows::one([&] { return fromRows(RecordRows::byId(Calagem::tabela(), id)); });
}

RecordList<Calagem> CalagemRepository::fromRows(const QList<QVariantMap>& rows, Analises comAnalises) const
{
    // With deixar an empty id list is passed, so no analysis is fetched.
    const RelatedRecords<AnaliseApi> analises(
        comAnalises == Analises::carregar ? RecordRows::idsIn(rows, u"idAnalise"_s) : QList<qint64>(),
        [](const QList<qint64>& ids) { return AnaliseRepository().selectByIds(ids); });
    // Both lime columns feed one id list, so calcitic and dolomitic limes are read in a single
    // batch.
    const RelatedRecords<CalcarioApi> calcarios(
        RecordRows::idsIn(rows, QStringList{u"idCalcitico"_s, u"idDolomitico"_s}), [](const QList<qint64>& ids) { return CalcarioRepository().selectByIds(ids); });
    const RelatedRecords<AduboSimplesApi> adubos(
        rows, u"idAduboPotassio"_s, [](const QList<qint64>& ids) { return AduboSimplesRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        Calagem c = Calagem::fromColumns(row);
        c.analise = analises.of(RecordValues::readInt(row, u"idAnalise"_s));
        // A lime or source is attached only to a slot the columns produced; a row without that
        // slot stays without it.
        if (c.calcitico)
            c.calcitico->calcario = calcarios.of(RecordValues::readInt(row, u"idCalcitico"_s));
        if (c.dolomitico)
            c.dolomitico->calcario = calcarios.of(RecordValues::readInt(row, u"idDolomitico"_s));
        if (c.aduboPotassio)
            c.aduboPotassio->adubo = adubos.of(row);
        return c;
    });
}

bool CalagemRepository::deleteApi(const Calagem& calagem) const
{
    // A record without an id returns false without touching the database.
    return calagem.id && SqlService::deleteById(Calagem::tabela(), *calagem.id);
}
