#pragma once

#include "calibration/calibracao_calcario_total_api.h"

#include <QList>

// The relations of a total-collection run: distance d (m), time t (s), speed
// v (km/h), dose D (kg/ha), swath width f (m) and mass p (kg) over d x f m2.
// Each setter stores one typed value and recomputes what depends on it; the
// answer lists the values computed, in order, so that their fields can show
// them. A controller refreshes its page after every setter.
class CalcarioTotalCalculo {
public:
    enum class Campo { distancia, tempo, velocidade, dosagem, faixa, pesoColeta };
    // The first value a save needs that is missing. An equipment name never
    // typed is missing; one typed and erased is accepted.
    enum class Falta { nenhuma, equipamento, distancia, tempo, velocidade, dosagem, faixa, pesoColeta };

    // The length a new speed brings the run back to once distance and time are
    // both known (or both unknown).
    static constexpr double distanciaPadrao = 20;

    explicit CalcarioTotalCalculo(CalibracaoCalcarioTotalApi& calibracao) : c(calibracao) {}

    // A value of 0 (or below, or not a number) empties its own value and
    // computes nothing.
    QList<Campo> setDistancia(double x);
    QList<Campo> setTempo(double x);
    QList<Campo> setVelocidade(double x);
    QList<Campo> setDosagem(double x);
    QList<Campo> setFaixa(double x);
    QList<Campo> setPesoColeta(double x);

    // The recommendation needs speed, time, distance, mass, dose and swath width.
    bool recomendacaoDisponivel() const;
    Falta faltaParaSalvar() const;

    // Each computes one value when its inputs are present, else does nothing;
    // true when it computed (its field is then to be rewritten).
    bool calculaTempo(); // t = d / (v / 3.6)
    bool calculaDistancia(); // d = v / 3.6 * t
    bool calculaVelocidade(); // v = d / 1000 / (t / 3600)
    bool calculaPesoColetado(); // p = D / 10000 * (d * f)
    bool calculaDosagem(); // D = p / (d * f) * 10000

private:
    // Stores x when it is a usable value, else empties; true when stored.
    static bool guardar(std::optional<double>& valor, double x);
    // Stores the computed value when it is finite and positive, else empties it.
    static bool aceitar(std::optional<double>& valor, double x);

    CalibracaoCalcarioTotalApi& c;
};
