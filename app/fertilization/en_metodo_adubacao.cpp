/*
 * Maps the three methods to and from their stored names; fromName compares the text exactly, so a
 * different case or extra spaces match no method.
 */
#include "fertilization/en_metodo_adubacao.h"

using namespace Qt::StringLiterals;

namespace EnMetodoAdubacaoOps {

QString name(EnMetodoAdubacao metodo)
{
    switch (metodo) {
    case EnMetodoAdubacao::tabela:
        return u"tabela"_s;
    case EnMetodoAdubacao::avancada:
        return u"avancada"_s;
    case EnMetodoAdubacao::manual:
        return u"manual"_s;
    }
    // Reached only by a value outside the three enumerators; its empty name matches none of them
    // in fromName.
    return {};
}

std::optional<EnMetodoAdubacao> fromName(const QString& name)
{
    for (EnMetodoAdubacao m : {EnMetodoAdubacao::tabela, EnMetodoAdubacao::avancada, EnMetodoAdubacao::manual})
        if (EnMetodoAdubacaoOps::name(m) == name)
            return m;
    return std::nullopt;
}

} // namespace EnMetodoAdubacaoOps
