#pragma once

// The element of an analysis slot, with the molar mass (g/mol) and valence
// that the unit conversions use. `outro` (H+Al) has neither.
enum class EnNutriente { hidrogenio, aluminio, calcio, magnesio, potassio, sodio, fosforo, outro };

namespace EnNutrienteOps {
double massaMolar(EnNutriente n);
int valencia(EnNutriente n);
} // namespace EnNutrienteOps
