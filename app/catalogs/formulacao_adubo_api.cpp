#include "catalogs/formulacao_adubo_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

FormulacaoAduboApi FormulacaoAduboApi::fromMap(const QVariantMap& row)
{
    FormulacaoAduboApi f;
    f.id = readInt(row, u"id"_s);
    f.uuid = readText(row, u"uuid"_s);
    f.fabricante = readText(row, u"fabricante"_s);
    f.vN = readInt(row, u"vN"_s);
    f.vP = readInt(row, u"vP"_s);
    f.vK = readInt(row, u"vK"_s);
    f.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return f;
}

QVariantMap FormulacaoAduboApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"fabricante"_s, textValue(fabricante));
    m.insert(u"vN"_s, intValue(vN));
    m.insert(u"vP"_s, intValue(vP));
    m.insert(u"vK"_s, intValue(vK));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
