/*
 * Maps a property row to PropriedadeApi and back. fromColumns reads the row alone, while fromMap
 * and getById go through PropriedadeRepository, so the owner is loaded too.
 */
#include "farm/propriedade_api.h"

#include "common/record_values.h"
#include "db/default_data_i18n_helper.h"
#include "db/record_rows.h"
#include "farm/propriedade_repository.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

PropriedadeApi PropriedadeApi::fromColumns(const QVariantMap& row)
{
    PropriedadeApi p;
    p.readSeeded(row);
    // Name and city pass through the default-data helper keyed by baseCode, which is how a seeded
    // property reads in the interface language.
    p.nome = DefaultDataI18nHelper::propriedadeNome(p.baseCode, readText(row, u"nome"_s));
    p.cidade = DefaultDataI18nHelper::propriedadeCidade(p.baseCode, readText(row, u"cidade"_s));
    return p;
}

PropriedadeApi PropriedadeApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return PropriedadeRepository().fromRows({row}); });
}

QVariantMap PropriedadeApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    // A property without a loaded owner writes a null id_proprietario.
    m.insert(u"id_proprietario"_s, proprietario ? intValue(proprietario->id) : QVariant());
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"cidade"_s, textValue(cidade));
    return m;
}

std::optional<PropriedadeApi> PropriedadeApi::getById(std::optional<qint64> id)
{
    // With no id the answer is nothing, without touching the database.
    return id ? PropriedadeRepository().selectApiById(*id) : std::nullopt;
}
