/*
 * Asks the service for the published version and sorts the reply into a VersaoOnline. A failed
 * request, or a body of the wrong shape, gives answered false with a reason. Otherwise answered is
 * true and versao is set when the field is present.
 */
#include "shell/versao_repository.h"

#include "common/api.h"
#include "common/endpoints.h"

using namespace Qt::StringLiterals;

QCoro::Task<VersaoOnline> VersaoRepository::getVersaoOnline()
{
    Api api;
    const ApiResult result = co_await api.get(Endpoints::versao());
    VersaoOnline out;
    if (result.error) {
        out.error = *result.error;
        co_return out;
    }
    // Only a JSON object passes; an array, a text or a number in the body is reported as an error.
    if (result.data.metaType().id() != QMetaType::QVariantMap) {
        out.error = u"a resposta da versão não é um objeto JSON"_s;
        co_return out;
    }
    const QVariantMap body = result.data.toMap();
    const QVariant versao = body.value(u"versao"_s);
    // A missing key yields an invalid QVariant, which counts as null, so an absent field and a
    // null field are both accepted.
    if (!versao.isNull() && versao.metaType().id() != QMetaType::QString) {
        out.error = u"o campo \"versao\" da resposta não é um texto"_s;
        co_return out;
    }
    out.answered = true;
    if (!versao.isNull())
        out.versao = versao.toString();
    co_return out;
}
