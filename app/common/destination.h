#pragma once

// Pages that the shell opens but that belong to the features (records,
// liming, fertilization, calibration, reference tools). The home screen's
// cards, the side menu and the pickers' add buttons find them here; each
// feature registers its pages at start-up
// (shell/ui/feature_destinations.cpp).
enum class Destination {
    // Cards of the home screen.
    analises,
    campos,
    historicoCalagem,
    historicoAdubacao,
    gessagemHistorico,
    calibracaoHistorico,
    tipoRegulagemCalcario, // a chooser: answers "BANDEJA" or "TOTAL"
    historicoCalcarioBandeja,
    historicoCalcarioTotal,
    plantadeiras,
    vazioSanitario,
    fitossanitario,
    hortalicas,
    // Side menu.
    configRelatorio,
    // Record forms: the empty page (a new record) and the page of a record.
    cultura,
    proprietario,
    propriedade,
    solicitante,
    campo,
    calcario,
    aduboSimples,
    formulacaoAdubo,
    culturaExportacao,
    grupoInterpretacao,
};
