#pragma once

#include "common/en_tipo_solo.h"
#include "common/stored_record.h"
#include "farm/campo_api.h"
#include "farm/nutriente.h"
#include "farm/propriedade_api.h"
#include "farm/solicitante_api.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// One soil analysis of a field (tb_analise).
//
// The derived quantities answer "no value" (an empty optional, shown as a
// dash) wherever the arithmetic would otherwise give a number that is not
// one: a division by a zero CTC or by an absent nutrient, or an H+Al entered
// in a unit it cannot be converted from. Every other number is the plain
// double arithmetic of the formulas.
class AnaliseApi : public StoredRecord {
public:
    std::optional<SolicitanteApi> solicitante;
    std::optional<PropriedadeApi> propriedade;
    std::optional<CampoApi> campo;
    QDateTime data;
    // Hectares.
    std::optional<double> area;
    std::optional<Nutriente> hidroAlumi; // H+Al
    std::optional<Nutriente> hidrogenio;
    std::optional<Nutriente> aluminio;
    std::optional<Nutriente> calcio;
    std::optional<Nutriente> magnesio;
    std::optional<Nutriente> potassio;
    std::optional<Nutriente> sodio;
    std::optional<Nutriente> fosforo;
    // The texture label, e.g. "3 - Textura média - 15% a 25% de argila".
    QString tipoSolo;
    std::optional<double> pH;
    std::optional<double> mo;
    // Clay, %.
    std::optional<double> teorArgila;

    // The row's own columns: requester, property, field and extractors stay
    // empty (the repository loads them).
    static AnaliseApi fromColumns(const QVariantMap& map);
    // Reads a row of tb_analise or the JSON object of the analysis import,
    // loading requester, property, field and the K and P extractors (an
    // absent eK or eP names extractor 1).
    static AnaliseApi fromMap(const QVariantMap& map);
    QVariantMap toMap() const;

    // H+Al + Ca + Mg + K + Na (cmolc/dm³); an absent slot or value counts 0.
    std::optional<double> getCTC() const;
    // Al + Ca + Mg + K + Na; same rule.
    std::optional<double> getCTCE() const;
    // (Ca + Mg + K + Na) × 100 ÷ CTC; Ca, Mg and K are required, an absent
    // Na counts 0 as it does in the CTC.
    std::optional<double> getV() const;
    // The slot's share of the CTC, %; the slot's value is required.
    std::optional<double> pCa() const;
    std::optional<double> pMg() const;
    std::optional<double> pK() const;
    std::optional<double> pNa() const;
    std::optional<double> pHAl() const;
    // Ratios of the cmolc values; an absent value counts 0.
    std::optional<double> getRelCaMg() const;
    std::optional<double> getRelCaK() const;
    std::optional<double> getRelMgK() const;
    std::optional<double> getRelCaMgK() const;
    std::optional<double> getRelKRMgCa() const; // K ÷ √(Mg + Ca)

    // The stored clay content, else the representative one of an exact
    // texture label, else nothing.
    std::optional<double> getTeorArgila() const;
    std::optional<EnTipoSolo> enTipoSolo() const;
    // "#0012"; empty without an id.
    QString getTitle() const;
    // "<area>ha - <requester> - <date and time>".
    QString getDescricao() const;
};
