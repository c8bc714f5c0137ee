/*
 * Builds a fresh, fully populated analysis by value, so each test may change its own copy without
 * affecting others. For example, the liming tests overwrite the field's area or reset the field,
 * area and date.
 */
#pragma once

// The analysis every report test and the report benchmark draw: a full
// registry, the six slots with values, a medium-texture clay content.

#include "farm/analise_api.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

inline AnaliseApi analiseCompleta()
{
    AnaliseApi a;
    a.id = 7;
    a.uuid = QStringLiteral("0d000000-0000-4000-8000-000000000007");
    ProprietarioApi dono;
    dono.nome = QStringLiteral("João Lima");
    dono.cidade = QStringLiteral("Uberaba");
    PropriedadeApi propriedade;
    propriedade.nome = QStringLiteral("Fazenda Boa Vista");
    propriedade.proprietario = dono;
    a.propriedade = propriedade;
    SolicitanteApi solicitante;
    solicitante.nome = QStringLiteral("Ana Souza");
    a.solicitante = solicitante;
    CampoApi campo;
    campo.nome = QStringLiteral("Talhão 7");
    a.campo = campo;
    a.area = 12.5;
    a.data = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
    a.calcio = Nutriente(EnNutriente::calcio, 4.0, Nutriente::kCmolc);
    // Ca, Mg, K, Na and H+Al share one unit, and the liming report prints their values in this
    // order as one row.
    a.magnesio = Nutriente(EnNutriente::magnesio, 1.2, Nutriente::kCmolc);
    a.potassio = Nutriente(EnNutriente::potassio, 0.3, Nutriente::kCmolc);
    a.sodio = Nutriente(EnNutriente::sodio, 0.05, Nutriente::kCmolc);
    // H+Al has no dedicated nutrient kind, so it is tagged outro.
    a.hidroAlumi = Nutriente(EnNutriente::outro, 3.0, Nutriente::kCmolc);
    a.fosforo = Nutriente(EnNutriente::fosforo, 12, Nutriente::kMgDm3);
    a.pH = 5.6;
    a.mo = 2.5;
    // A clay content of 20 lies inside the band described in tipoSolo, which runs from 15 to 25.
    a.teorArgila = 20;
    a.tipoSolo = QStringLiteral("3 - Textura média - 15% a 25% de argila");
    return a;
}
