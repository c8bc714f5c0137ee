/*
 * Maps each EnNutriente to a fixed molar mass and valence through a switch. outro, and any value
 * outside the enumerators, gives 0.
 */
#include "farm/en_nutriente.h"

namespace EnNutrienteOps {

double massaMolar(EnNutriente n)
{
    switch (n) {
    case EnNutriente::hidrogenio: return 1.00784;
    case EnNutriente::aluminio: return 26.981539;
    case EnNutriente::calcio: return 40.078;
    case EnNutriente::magnesio: return 24.305;
    case EnNutriente::potassio: return 39.0983;
    case EnNutriente::sodio: return 22.989769;
    case EnNutriente::fosforo: return 30.973762;
    case EnNutriente::outro: return 0.0;
    }
    // Reached only by a value cast outside the enumerators; it keeps the function returning a
    // defined value.
    return 0.0;
}

int valencia(EnNutriente n)
{
    switch (n) {
    case EnNutriente::hidrogenio: return 1;
    case EnNutriente::aluminio: return 3;
    case EnNutriente::calcio: return 2;
    case EnNutriente::magnesio: return 2;
    case EnNutriente::potassio: return 1;
    case EnNutriente::sodio: return 1;
    case EnNutriente::fosforo: return 3;
    case EnNutriente::outro: return 0;
    }
    return 0;
}

} // namespace EnNutrienteOps
