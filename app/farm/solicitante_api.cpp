/*
 * Converts requester rows to and from column maps and looks a requester up by id. fromMap reads
 * the seeded-record fields first, because the DefaultDataI18nHelper calls take the baseCode read
 * there to choose the shown name, function and register. toMap writes the seeded fields and then
 * the same three columns under the same keys.
 */
#include "farm/solicitante_api.h"

#include "common/record_values.h"
#include "db/default_data_i18n_helper.h"
#include "farm/solicitante_repository.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

SolicitanteApi SolicitanteApi::fromMap(const QVariantMap& row)
{
    SolicitanteApi s;
    s.readSeeded(row);
    s.nome = DefaultDataI18nHelper::solicitanteNome(s.baseCode, readText(row, u"nome"_s));
    s.funcao = DefaultDataI18nHelper::solicitanteFuncao(s.baseCode, readText(row, u"funcao"_s));
    s.registro = DefaultDataI18nHelper::solicitanteRegistro(s.baseCode, readText(row, u"registro"_s));
    return s;
}

QVariantMap SolicitanteApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"funcao"_s, textValue(funcao));
    m.insert(u"registro"_s, textValue(registro));
    return m;
}

std::optional<SolicitanteApi> SolicitanteApi::getById(std::optional<qint64> id)
{
    // An absent id gives nullopt without any query.
    return id ? SolicitanteRepository().selectApiById(*id) : std::nullopt;
}
