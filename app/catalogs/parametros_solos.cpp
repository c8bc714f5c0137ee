/*
 * Builds the soil reference catalog once. entry turns each row of kClasses into the nested map
 * shape that ParametroSolo::fromMap reads, and parametrosSolos returns the cached list in table
 * order.
 */
#include "catalogs/parametros_solos.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// A range as a map with de and ate keys, the shape that Teor::fromMap and
// RelacoesNutriente::fromMap read.
QVariantMap band(double de, double ate)
{
    QVariantMap m;
    m.insert(u"de"_s, de);
    m.insert(u"ate"_s, ate);
    return m;
}

QVariantMap relacao(const QString& nome, double de, double ate)
{
    QVariantMap m = band(de, ate);
    m.insert(u"parametro"_s, nome);
    return m;
}

// Each two-element array is a lower and an upper bound; argila is used only when comArgila is
// true.
struct Classe {
    const char* tipo;
    bool comArgila;
    double argila[2];
    double caMg[2], caK[2], mgK[2], caMgK[2], kRaiz[2];
    double ctc[2], v[2];
    double ca[2], mg[2], k[2], hAl[2], na[2];
};

// The ratio names here must match exactly the names Parametros::relacao is asked for, including
// the U+221A square-root sign.
QVariantMap entry(const Classe& c)
{
    QVariantList relacoes{
        relacao(u"Ca/Mg"_s, c.caMg[0], c.caMg[1]),
        relacao(u"Ca/K"_s, c.caK[0], c.caK[1]),
        relacao(u"Mg/K"_s, c.mgK[0], c.mgK[1]),
        relacao(u"(Ca+Mg)/K"_s, c.caMgK[0], c.caMgK[1]),
        relacao(u"K/\u221A(Ca+Mg)"_s, c.kRaiz[0], c.kRaiz[1]),
    };
    QVariantMap ctcTotal;
    ctcTotal.insert(u"ctc"_s, band(c.ctc[0], c.ctc[1]));
    ctcTotal.insert(u"vPercentual"_s, band(c.v[0], c.v[1]));
    QVariantMap participacao;
    participacao.insert(u"ca"_s, band(c.ca[0], c.ca[1]));
    participacao.insert(u"mg"_s, band(c.mg[0], c.mg[1]));
    participacao.insert(u"k"_s, band(c.k[0], c.k[1]));
    participacao.insert(u"hAl"_s, band(c.hAl[0], c.hAl[1]));
    participacao.insert(u"na"_s, band(c.na[0], c.na[1]));
    QVariantMap parametros;
    parametros.insert(u"relacoesNutrientes"_s, relacoes);
    parametros.insert(u"ctcTotal"_s, ctcTotal);
    parametros.insert(u"participacaoCtc"_s, participacao);
    QVariantMap m;
    m.insert(u"tipo"_s, QString::fromLatin1(c.tipo));
    // Leaving teorArgila out is what makes a class the general one for
    // ParametroSolo::getParametro.
    if (c.comArgila)
        m.insert(u"teorArgila"_s, band(c.argila[0], c.argila[1]));
    m.insert(u"parametros"_s, parametros);
    return m;
}

// clang-format off
const Classe kClasses[] = {
    //  tipo        clay?  clay        Ca/Mg   Ca/K      Mg/K      (Ca+Mg)/K  K/√(Ca+Mg)  CTC       V%        Ca        Mg        K       H+Al     Na
    {"arenoso",  true,  {0, 15},   {3, 5}, {10, 15}, {2, 5},   {15, 30}, {2.0, 4.0}, {1, 5},   {50, 70}, {60, 70}, {10, 20}, {2, 5}, {0, 20}, {0, 1}},
    {"medio",    true,  {15, 35},  {3, 4}, {10, 15}, {2, 4},   {15, 25}, {2.5, 3.5}, {5, 15},  {60, 75}, {65, 70}, {15, 20}, {3, 5}, {0, 15}, {0, 1}},
    {"argiloso", true,  {35, 100}, {2, 3}, {8, 12},  {1.5, 3}, {20, 30}, {1.5, 2.5}, {15, 100},{70, 80}, {65, 75}, {15, 25}, {3, 4}, {0, 10}, {0, 1}},
    {"geral",    false, {0, 0},    {3, 4}, {8, 16},  {2, 5},   {15, 30}, {1.5, 3.0}, {5, 25},  {50, 75}, {50, 70}, {10, 25}, {2, 5}, {0, 30}, {0, 1}},
};
// clang-format on

} // namespace

const QVariantList& parametrosSolos()
{
    // A static local built on the first call, with initialisation thread-safe under C++11; later
    // calls return the same reference, so callers can keep it.
    static const QVariantList list = [] {
        QVariantList l;
        for (const Classe& c : kClasses)
            l.append(entry(c));
        return l;
    }();
    return list;
}
