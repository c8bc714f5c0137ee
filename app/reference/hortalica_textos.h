#pragma once

#include "reference/epoca_plantio_hortalica.h"

class AppLocalizations;

// The texts of a vegetable's sheet. The words are fixed Portuguese texts in
// every language; only the numbers follow the interface language.
namespace HortalicaTextos {

// "N/A", "Não recomendado", "Ano todo" or "Setembro a Março", tested in this order.
QString janela(const std::optional<RegiaoPlantio>& regiao, const AppLocalizations& texts);
// "2,50 m"; an absent value leaves " m".
QString metros(const std::optional<double>& valor, const AppLocalizations& texts);
// "90 - 120 dias".
QString colheita(const Colheita& colheita, const AppLocalizations& texts);
// "1,00 - 1,50 kg / m²", "16,00 pés / m²" for equal bounds; an absent unit
// leaves two blanks before "/ m²".
QString producao(const ProducaoM2& producao, const AppLocalizations& texts);

// "assets/images/culturas/" + the name without accents, lower-cased, + ".png".
QString imagemCultura(const std::optional<QString>& cultura);
// "assets/images/regioes/" + the caption lower-cased + ".jpg".
QString imagemRegiao(const QString& legenda);

} // namespace HortalicaTextos
