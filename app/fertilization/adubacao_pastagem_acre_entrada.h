#pragma once

#include "catalogs/adubo_simples_api.h"
#include "farm/analise_api.h"

#include <optional>

// The inputs of a pasture fertilization in Acre, as the form holds them, with
// the rules that cap and default the N dose when it or the phase or the
// pasture type changes.
class AdubacaoPastagemAcreEntrada {
public:
    // Renewal is capped at this N dose; above it maintenance is intensified.
    static constexpr double kDoseNReferencia = 50.0;

    std::optional<AnaliseApi> analise;
    // true: renewal; false: maintenance.
    bool renovacao = true;
    // true: grass-legume mixed; false: grasses only.
    bool pastoConsorciado = false;
    // true: the typed P-rem; false: the clay content.
    bool usarPrem = false;
    // mg/dm³.
    std::optional<double> prem;
    // %.
    std::optional<double> teorArgila;
    // kg/ha.
    double doseN = 0.0;
    std::optional<AduboSimplesApi> fonteN;
    std::optional<AduboSimplesApi> fonteP;
    std::optional<AduboSimplesApi> fonteK;

    // Maintenance with more than 50 kg/ha of N.
    bool intensificacao() const { return doseN > kDoseNReferencia; }

    // A typed N dose: capped at 50 in renewal; a value that is not a finite
    // number or is below 0 counts 0. Answers whether the dose differs from the
    // value given, so the form rewrites its input.
    bool setDoseN(double value);
    // The phase picker's choice: renewal caps the dose at 50; maintenance of
    // grasses without N starts at 50.
    void setRenovacao(bool value);
    // The pasture-type picker's choice: grasses in maintenance without N start at 50.
    void setPastoConsorciado(bool value);
};
