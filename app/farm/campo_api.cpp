/*
 * Converts between a field's row and CampoApi. fromColumns reads only the row's own columns.
 * fromMap runs the row through CampoRepository::fromRows so its property and perimeter are loaded
 * too. toMap writes the columns back, with each parent reduced to its id.
 */
#include "farm/campo_api.h"

#include "common/record_values.h"
#include "farm/campo_repository.h"
#include "db/default_data_i18n_helper.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CampoApi CampoApi::fromColumns(const QVariantMap& row)
{
    CampoApi c;
    c.readSeeded(row);
    // readSeeded must run first, because the name is looked up with the base code it reads.
    c.nome = DefaultDataI18nHelper::campoNome(c.baseCode, readText(row, u"nome"_s));
    c.area = readReal(row, u"area"_s);
    return c;
}

CampoApi CampoApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return CampoRepository().fromRows({row}); });
}

QVariantMap CampoApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    m.insert(u"id_propriedade"_s, propriedade ? intValue(propriedade->id) : QVariant());
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"area"_s, realValue(area));
    m.insert(u"id_perimetro"_s, perimetro ? intValue(perimetro->id) : QVariant());
    return m;
}

std::optional<CampoApi> CampoApi::getById(std::optional<qint64> id)
{
    // An absent id returns nothing and runs no query.
    return id ? CampoRepository().selectApiById(*id) : std::nullopt;
}
