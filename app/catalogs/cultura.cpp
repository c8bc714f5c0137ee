/*
 * Holds the fixed crop list of the liming by aluminium supply.
 */
#include "catalogs/cultura.h"

using namespace Qt::StringLiterals;

const QStringList& Cultura::listCalagemSuprimento()
{
    // Built once, on the first call. The entries must stay exactly as written, spelling included:
    // a saved liming stores the whole text, so an edited entry would no longer match older saves.
    static const QStringList list{
        u"Brachiaria brizantha;25;1.5;45"_s, u"Brachiaria decunbens;30;1.0;40"_s, u"Café;25;3.5;60"_s,
        u"Cana-de-açucar;30;3.5;60"_s,      u"Cebola;5.0;3.0;60"_s,             u"Citros;5.0;3.0;70"_s,
        u"Eucalipto;45;1.0;30"_s,           u"Feijão;20;2.0;50"_s,              u"Hortaliças;5.0;3.0;70"_s,
        u"Milho;15;2.0;50"_s,               u"Soja;20;2.0;50"_s,                u"Tomate;5.0;3.0;70"_s,
        u"Trigo;15;2.0;50"_s,
    };
    return list;
}
