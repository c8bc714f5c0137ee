#pragma once

#include "catalogs/adubo_simples_api.h"
#include "farm/analise_api.h"

#include <optional>

// Sources and analyses for the fertilization formulas.
namespace FertilizationFixtures {

// A simple fertilizer with its N, P2O5 and K2O contents, %.
inline AduboSimplesApi fonte(std::optional<double> n, std::optional<double> p, std::optional<double> k,
                             std::optional<double> materiaOrganica = std::nullopt)
{
    static qint64 nextId = 100;
    AduboSimplesApi a;
    a.id = nextId++;
    a.teorN = n;
    a.teorP = p;
    a.teorK = k;
    a.materiaOrganica = materiaOrganica;
    return a;
}

inline AduboSimplesApi ureia() { return fonte(46, 0, 0); }
inline AduboSimplesApi superfosfatoSimples() { return fonte(0, 18, 0); }
inline AduboSimplesApi cloretoPotassio() { return fonte(0, 0, 60); }
inline AduboSimplesApi map() { return fonte(9, 48, 0); }

inline TipoAduboApi tipoAdubo(qint64 id)
{
    TipoAduboApi t;
    t.id = id;
    return t;
}

// An analysis with P and K in mg/dm³, H+Al in cmolc/dm³ (the rest of the CTC
// absent) and a texture class code 1 to 8 (0: none).
inline AnaliseApi analise(std::optional<double> p, std::optional<double> k, int tipoSolo = 3,
                          std::optional<double> hidroAlumi = std::nullopt)
{
    AnaliseApi a;
    a.fosforo = Nutriente(EnNutriente::fosforo, p, Nutriente::kMgDm3);
    a.potassio = Nutriente(EnNutriente::potassio, k, Nutriente::kMgDm3);
    a.hidroAlumi = Nutriente(EnNutriente::outro, hidroAlumi, Nutriente::kCmolc);
    if (tipoSolo > 0)
        a.tipoSolo = QString::number(tipoSolo) + QStringLiteral(" - Textura - faixa");
    return a;
}

} // namespace FertilizationFixtures
