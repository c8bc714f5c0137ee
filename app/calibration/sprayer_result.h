#pragma once

#include "calibration/calibracao.h"
#include "calibration/estatistica_resultado.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// Everything the result page and the report derive from one calibration and
// its current collection, computed once so the two never disagree. A value
// that cannot be computed (no flow, no desired rate, a current rate of 0, a
// missing speed or spacing) is nothing, shown as a dash with the inputs it
// lacks: never 0 as if it were a result, never nan or inf.
class SprayerResult {
public:
    // An input a value needs, in the order the steps ask for them.
    enum class Entrada { velocidade, faixaAplicacao, espacamento, vazaoDesejada, pressaoAtual, constante, leituras };

    struct Leitura {
        int posicao = 0; // in the collection's list, from 1
        ValorColetaPtr valor;
        std::optional<double> vazao; // L/min, this nozzle
        std::optional<double> desvio; // %, a reading without a flow counts as 0 (100 %)
        bool substituir = false;
        bool inBand = false; // the flow lies in the mean ± 7 % band
        // The bar's share of the chart's height: flow over the largest flow.
        double fracao = 0;
    };

    // A collection's mean rate (L/ha), or the inputs it lacks to have one:
    // the one rule of every place that shows a rate.
    struct Taxa {
        std::optional<double> valor; // above 0
        QList<Entrada> faltas;       // empty when there is a value
    };
    static Taxa taxa(const Calibracao& calibracao, const ColetaPtr& coleta);
    // One nozzle's reading: the rate the boom would apply at its flow, or the
    // inputs it lacks (a volume and a time count as "a reading").
    static Taxa taxa(const Calibracao& calibracao, const ValorColetaPtr& leitura);

    static SprayerResult of(const Calibracao& calibracao);

    // "a velocidade, a pressão atual": the inputs a dash lacks, for a text
    // that names them; "Informe a velocidade, a pressão atual" as a line of
    // its own. Both empty when nothing is lacking.
    static QString itens(const QList<Entrada>& faltas, const AppLocalizations& texts);
    static QString informe(const QList<Entrada>& faltas, const AppLocalizations& texts);

    bool automatico = false;
    std::optional<double> vazaoDesejada; // D, above 0
    std::optional<double> vazaoAtual;    // C, above 0
    std::optional<double> pressaoAtual;  // P, above 0
    std::optional<double> constante; // K
    std::optional<double> velocidade; // km/h
    std::optional<double> espacamento; // cm
    std::optional<double> pressaoRecomendada;
    std::optional<double> constanteRecomendada;

    // Over the readings that have a flow; nothing when none has.
    std::optional<EstatisticaResultado> estatistica;
    bool cvAlto = false;

    // Every reading of the current collection, in list order (empty slots too).
    QList<Leitura> leituras;
    // The largest flow, and the mean line's share of the chart's height.
    std::optional<double> maiorVazao;
    double fracaoMedia = 0;

    // What each value lacks; empty when it was computed.
    QList<Entrada> faltasVazaoAtual;
    QList<Entrada> faltasDiferencaVazoes;
    QList<Entrada> faltasPressaoRecomendada;
    QList<Entrada> faltasConstanteRecomendada;
    // D − C, when both are known.
    std::optional<double> diferencaVazoes() const;

    // Whether any reading has a flow: without one, "no data" stands for the
    // chart, the nozzle list and the report's table.
    bool temDados() const { return estatistica.has_value(); }
    // The readings with a volume: the page's cards and the report's rows.
    QList<Leitura> leiturasComVolume() const;

    // The height of a bar, or of the mean line, for a chart `scale` high
    // (80 on the page, 120 in the report).
    static double altura(double fracao, double scale) { return fracao * scale; }
    // The report's slot width for n readings: (585 − 5n) / n, at most 10.
    static double larguraColuna(int n);
};
