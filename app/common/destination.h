#pragma once

class AduboSimplesApi;
class AnaliseApi;
class CalcarioApi;
class CampoApi;
class CulturaApi;
class CulturaExportacaoApi;
class FormulacaoAduboApi;
class GrupoTabelaInterpretacaoApi;
class PropriedadeApi;
class Proprietario;
class SolicitanteApi;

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
    // Pages opened for one soil analysis (AnaliseApi): the liming method
    // picker and a new gypsum calculation.
    calagemSelect,
    gessagemNova,
    // A field's fertilizations (CampoApi).
    campoAdubacoes,
    // Starting a fertilization: the kind chooser (answers "tabela",
    // "avancada" or "manual") and the three new-fertilization pages.
    metodoAdubacao,
    novaAdubacao,
    novaAdubacaoCompleta,
    adubacaoManual,
};

// The record each record form opens. Registering a form, asking whether it is
// registered and opening it all name the destination, and the record's type
// follows from it: a form registered for one type while the side menu or a
// picker hands it another does not build.
template<Destination D>
struct RecordOf; // only the record forms have one

template<> struct RecordOf<Destination::cultura> { using type = CulturaApi; };
template<> struct RecordOf<Destination::proprietario> { using type = Proprietario; };
template<> struct RecordOf<Destination::propriedade> { using type = PropriedadeApi; };
template<> struct RecordOf<Destination::solicitante> { using type = SolicitanteApi; };
template<> struct RecordOf<Destination::campo> { using type = CampoApi; };
template<> struct RecordOf<Destination::calcario> { using type = CalcarioApi; };
template<> struct RecordOf<Destination::aduboSimples> { using type = AduboSimplesApi; };
template<> struct RecordOf<Destination::formulacaoAdubo> { using type = FormulacaoAduboApi; };
template<> struct RecordOf<Destination::culturaExportacao> { using type = CulturaExportacaoApi; };
template<> struct RecordOf<Destination::grupoInterpretacao> { using type = GrupoTabelaInterpretacaoApi; };
template<> struct RecordOf<Destination::calagemSelect> { using type = AnaliseApi; };
template<> struct RecordOf<Destination::gessagemNova> { using type = AnaliseApi; };
template<> struct RecordOf<Destination::campoAdubacoes> { using type = CampoApi; };

template<Destination D>
using RecordType = typename RecordOf<D>::type;
