/*
 * Reads units of measure from database rows and lists their abbreviations. fromMap throws when the
 * tipo text does not parse, naming the text, or null when it is absent.
 */
#include "catalogs/unidade_medida.h"

#include "common/app_error.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

UnidadeMedida UnidadeMedida::fromMap(const QVariantMap& row)
{
    UnidadeMedida u;
    u.id = readInt(row, u"id"_s);
    const QString text = readText(row, u"tipo"_s);
    const auto tipo = TipoUnidadeMedidaOps::parse(text);
    if (!tipo)
        throw AppError(u"Tipo de Unidade de Medida desconhecido: "_s + (text.isNull() ? u"null"_s : text));
    u.tipo = *tipo;
    u.abreviacao = readText(row, u"abreviacao"_s);
    return u;
}

QStringList UnidadeMedida::abreviacoes(const QList<UnidadeMedida>& units)
{
    QStringList out;
    // Order is kept: entry i is the abbreviation of units[i].
    for (const UnidadeMedida& u : units)
        out << u.abreviacao;
    return out;
}
