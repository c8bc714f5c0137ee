/*
 * Maps N-P-K formulations to and from column maps. The grades use integer reads and writes, so
 * they round-trip as whole numbers, while id and timestamps go through readStored and writeStored.
 */
#include "catalogs/formulacao_adubo_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

FormulacaoAduboApi FormulacaoAduboApi::fromMap(const QVariantMap& row)
{
    FormulacaoAduboApi f;
    f.readStored(row);
    f.fabricante = readText(row, u"fabricante"_s);
    f.vN = readInt(row, u"vN"_s);
    f.vP = readInt(row, u"vP"_s);
    f.vK = readInt(row, u"vK"_s);
    return f;
}

QVariantMap FormulacaoAduboApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    m.insert(u"fabricante"_s, textValue(fabricante));
    m.insert(u"vN"_s, intValue(vN));
    m.insert(u"vP"_s, intValue(vP));
    m.insert(u"vK"_s, intValue(vK));
    return m;
}
