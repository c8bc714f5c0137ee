/*
 * Small builders and one checker for tests of the liming formulas. calcario and Solo turn optional
 * numbers into the catalog lime and the soil analysis a formula reads, and cmolc leaves a nutrient
 * out when its value is absent. A table row states what it expects as an Esperado made by dose or
 * semDose. confere then compares that with a DoseCalagem: either a dose close to the expected one,
 * or no dose with the expected reason.
 */
#pragma once

#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "liming/resultado_calagem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

// Small builders for the liming formula tables.
namespace LimingFixture {

inline CalcarioApi calcario(std::optional<double> prnt, std::optional<double> cao = std::nullopt,
                            std::optional<double> mgo = std::nullopt)
{
    CalcarioApi c;
    c.prnt = prnt;
    c.cao = cao;
    c.mgo = mgo;
    return c;
}

inline std::optional<Nutriente> cmolc(EnNutriente n, std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    return Nutriente(n, v, Nutriente::kCmolc);
}

// An analysis with the given values in cmolc/dm³; nothing leaves the slot out.
struct Solo {
    std::optional<double> hAl, h, al, ca, mg, k, na;
    int textura = 0; // 0: none

    AnaliseApi analise() const
    {
        AnaliseApi a;
        a.hidroAlumi = cmolc(EnNutriente::outro, hAl);
        a.hidrogenio = cmolc(EnNutriente::hidrogenio, h);
        a.aluminio = cmolc(EnNutriente::aluminio, al);
        a.calcio = cmolc(EnNutriente::calcio, ca);
        a.magnesio = cmolc(EnNutriente::magnesio, mg);
        a.potassio = cmolc(EnNutriente::potassio, k);
        a.sodio = cmolc(EnNutriente::sodio, na);
        // Textures 1 to 8 pick the soil type at that position in EnTipoSoloOps::all(), so texture
        // 1 is its first member. Any other nonzero number is stored as that number followed by an
        // unknown-texture suffix, and 0 leaves the type unset.
        if (textura >= 1 && textura <= 8)
            a.tipoSolo = EnTipoSoloOps::textoArmazenado(EnTipoSoloOps::all()[size_t(textura - 1)].member);
        else if (textura != 0)
            a.tipoSolo = QString::number(textura) + QStringLiteral(" - Desconhecida");
        return a;
    }
};

// A dose or a reason, as one expectation of a table row.
struct Esperado {
    std::optional<double> dose;
    std::optional<MotivoSemDose> motivo;
};

inline Esperado dose(double v) { return {v, std::nullopt}; }
inline Esperado semDose(MotivoSemDose m) { return {std::nullopt, m}; }

// An expected dose must be present, within 1e-6 of the expectation, finite and not negative.
// Otherwise the result must have no dose and must carry the expected reason.
inline void confere(const DoseCalagem& r, const Esperado& e, const std::string& row)
{
    SCOPED_TRACE(row);
    if (e.dose) {
        ASSERT_TRUE(r.temDose()) << "reason " << int(*r.motivo());
        EXPECT_NEAR(*r.dose(), *e.dose, 1e-6);
        EXPECT_TRUE(std::isfinite(*r.dose()));
        EXPECT_GE(*r.dose(), 0.0);
    } else {
        ASSERT_FALSE(r.temDose()) << "dose " << *r.dose();
        EXPECT_EQ(r.motivo(), e.motivo);
    }
}

} // namespace LimingFixture
