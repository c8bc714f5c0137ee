#pragma once

#include <QColor>

// The colours that carry a meaning on the evolution charts: the zones around
// the ideal band, the markers inside and outside it, and the section bands.
namespace EvolucaoCores {
inline const QColor vermelho = QColor::fromRgba(0xFFF44336);
inline const QColor vermelhoClaro = QColor::fromRgba(0xFFE57373);
inline const QColor amarelo = QColor::fromRgba(0xFFFFEB3B);
inline const QColor verdeClaro = QColor::fromRgba(0xFFA5D6A7);
inline const QColor verde = QColor::fromRgba(0xFF4CAF50);
inline const QColor faixaSecao = QColor::fromRgba(0xFFE0E0E0);
} // namespace EvolucaoCores
