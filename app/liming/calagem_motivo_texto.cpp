/*
 * Maps each reason a liming formula gives no dose to the localization key of the message that the
 * page shows.
 */
#include "liming/calagem_motivo_texto.h"

namespace CalagemMotivoTexto {

AppLocalizations::Key chave(MotivoSemDose motivo)
{
    using K = AppLocalizations::Key;
    // resultadoInvalido breaks out to the shared return after the switch. So does a value outside
    // the listed members, so every path returns a key.
    switch (motivo) {
    case MotivoSemDose::faltaNutriente:
        return K::calagemSemDoseFaltaNutriente;
    case MotivoSemDose::faltaTextura:
        return K::calagemSemDoseFaltaTextura;
    case MotivoSemDose::faltaPrnt:
        return K::calagemSemDoseFaltaPrnt;
    case MotivoSemDose::prntInvalido:
        return K::calagemSemDosePrntInvalido;
    case MotivoSemDose::faltaTeorProduto:
        return K::calagemSemDoseFaltaTeorProduto;
    case MotivoSemDose::faltaIndice:
        return K::calagemSemDoseFaltaIndice;
    case MotivoSemDose::faltaAlvo:
        return K::calagemSemDoseFaltaAlvo;
    case MotivoSemDose::alvoInvalido:
        return K::calagemSemDoseAlvoInvalido;
    case MotivoSemDose::ctcZero:
        return K::calagemSemDoseCtcZero;
    case MotivoSemDose::sistemaImpossivel:
        return K::calagemSemDoseSistemaImpossivel;
    case MotivoSemDose::resultadoInvalido:
        break;
    }
    return K::calagemSemDoseResultadoInvalido;
}

} // namespace CalagemMotivoTexto
