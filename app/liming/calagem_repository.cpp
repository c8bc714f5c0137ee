#include "liming/calagem_repository.h"

#include "common/iso_date.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

Calagem& CalagemRepository::insert(Calagem& calagem) const
{
    // The row is written from a copy, so a failed write leaves the record
    // exactly as the page had it.
    Calagem gravada = calagem;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    gravada.ativo = true;
    const QVariantMap row = gravada.toMap();
    const qint64 id = SqlService::insert(Calagem::tabela(), row);
    gravada.id = id;
    gravada.dataCriacao = IsoDate::parse(row.value(u"dataCriacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"dataAlteracao"_s).toString());
    calagem = std::move(gravada);
    return calagem;
}

QList<Calagem> CalagemRepository::select() const
{
    QList<Calagem> lista;
    for (const QVariantMap& row : SqlService::select(u"SELECT * FROM calagem ORDER BY id DESC"_s))
        lista.append(Calagem::fromMap(row));
    return lista;
}

bool CalagemRepository::deleteApi(const Calagem& calagem) const
{
    return calagem.id && SqlService::deleteById(Calagem::tabela(), *calagem.id);
}
