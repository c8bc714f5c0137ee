/*
 * Holds the fixed list of gypsum methods and finds one by its number.
 */
#include "liming/metodo_gessagem.h"

using namespace Qt::StringLiterals;

const QList<MetodoGessagem>& MetodoGessagem::metodos()
{
    // A function-local static, built on the first call and shared afterwards. byId returns copies
    // taken from it.
    static const QList<MetodoGessagem> list{
        {1, u"Em função da textura do solo (culturas anuais)"_s, u"Sousa e Zidizo, 2004"_s},
        {2, u"Em função da textura do solo (culturas perenes)"_s, u"Sousa e Zidizo, 2004"_s},
        {3, u"Elevação da saturação por bases"_s, u"Demattê, 1986; Vitti et al., 2008"_s},
        {4, u"Elevação da saturação por Ca na CTCe"_s, u"Caires e Guimarães (2018)"_s},
    };
    return list;
}

std::optional<MetodoGessagem> MetodoGessagem::byId(std::optional<int> id)
{
    if (!id)
        return std::nullopt;
    // A linear scan: a number not in the list, such as 0 or 5, answers nothing.
    for (const MetodoGessagem& m : metodos())
        if (m.idMetodoGessagem == *id)
            return m;
    return std::nullopt;
}
