#pragma once

#include <QList>
#include <QString>

#include <optional>

// The arithmetic of a lime-spreader calibration by trays: the masses caught in
// trays of a known size, driven over at a known speed, give the dose the
// spreader really applies, compared with the dose wanted.
namespace CalcarioBandejaCalculo {

// The first input that keeps the calculation from running. A width, length,
// speed or dose of 0 (or below, or not a number) counts as absent: it would
// only give an infinite or undefined dose.
enum class Falta { nenhuma, equipamento, largura, comprimento, velocidade, dosagem, pesos };

// Which way the spreader's opening should move.
enum class Sentido { reduzir, aumentar };

// The title of the difference card.
enum class TipoDiferenca { excesso, deficiencia, igual };

struct Resultado {
    double dosagemAtual = 0; // kg/ha
    double diferenca = 0; // actual minus wanted, kg/ha
    double velocidadeIdeal = 0; // km/h giving the wanted dose
    double porcentagem = 0; // change of the opening, %
    Sentido sentido = Sentido::aumentar;
};

// Width, length, speed, dose in that order; then the masses, which must hold
// at least one, none negative or not a number, and not all 0.
Falta verificar(const QList<double>& pesos, std::optional<double> largura, std::optional<double> comprimento,
                std::optional<double> velocidade, std::optional<double> dosagem);

// What a save needs: a name that is not empty, then what verificar checks.
Falta verificarParaSalvar(const QString& equipamento, const QList<double>& pesos, std::optional<double> largura,
                          std::optional<double> comprimento, std::optional<double> velocidade,
                          std::optional<double> dosagem);

// Masses in g, tray width and length in cm, speed in km/h, wanted dose in
// kg/ha. Nothing when verificar finds a fault, so no result is ever inf or NaN.
std::optional<Resultado> calcular(const QList<double>& pesos, std::optional<double> largura,
                                  std::optional<double> comprimento, std::optional<double> velocidade,
                                  std::optional<double> dosagem);

// Reduce when the spreader over-doses, increase otherwise (an exact match included).
Sentido sentidoDe(double diferenca);
// Excess above 0, deficiency below 0 or when not a number, equal at exactly 0.
TipoDiferenca tipoDiferenca(double diferenca);

// The fill of each mass's bar in a frame 100 high: m * 100 / (M + 50), M the
// largest mass, so even the largest bar stays below the top.
QList<double> preenchimentos(const QList<double>& pesos);
// The drawn height of a fill: 2 less when it exceeds 2, leaving room for the frame.
double alturaBarra(double preenchimento);

// Moves the mass at `de` so that it lands before the item that was at `para`
// (`para` may be the list's size: after the last). False, the list unchanged,
// when either index is out of range.
bool reordenar(QList<double>& pesos, qsizetype de, qsizetype para);

} // namespace CalcarioBandejaCalculo
