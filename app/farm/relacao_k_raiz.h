#pragma once

// The ideal band of K ÷ √(Ca + Mg), both in cmolc/dm³ (AnaliseApi::getRelKRMgCa):
// the same on every chart and report, whatever the texture. The soil-parameter
// table's rows of that name hold another scale (1.5 to 4.0).
namespace RelacaoKRaiz {
inline constexpr double kDe = 0.13;
inline constexpr double kAte = 0.20;
} // namespace RelacaoKRaiz
