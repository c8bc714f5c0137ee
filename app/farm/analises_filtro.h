#pragma once

#include "common/filtro_dinamico_modelos.h"
#include "farm/analise_api.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The analyses list's order, search and filter, over the loaded analyses in
// memory (no query).
namespace AnalisesFiltro {

// The keys of the filter's four single-choice fields.
inline const QString kProdutor = QStringLiteral("produtor");
inline const QString kPropriedade = QStringLiteral("propriedade");
inline const QString kSolicitante = QStringLiteral("solicitante");
inline const QString kCampo = QStringLiteral("campo");

// Newest date first; undated analyses before all others.
void ordena(QList<AnaliseApi>& analises);

// The analysis' text of one filter key (empty when missing).
QString texto(const AnaliseApi& analise, const QString& chave);

// The nine texts the search looks into: "#0012", "12", owner, property,
// requester, field, the area with two decimals, the short date, the date
// with hours and minutes (in the interface language).
QStringList textosPesquisa(const AnaliseApi& analise);

bool correspondePesquisa(const AnaliseApi& analise, const QString& pesquisa);
bool noPeriodo(const AnaliseApi& analise, const ResultadoFiltroDinamico& filtro);
bool correspondeValores(const AnaliseApi& analise, const ResultadoFiltroDinamico& filtro);

// The analyses the list shows, in their order.
QList<AnaliseApi> filtra(const QList<AnaliseApi>& analises, const QString& pesquisa,
                         const ResultadoFiltroDinamico& filtro);

// A field's options: the present texts of every analysis, trimmed, without
// blanks or duplicates, ordered by their lower-case form.
QStringList opcoes(const QList<AnaliseApi>& analises, const QString& chave);

// The search of a loaded list with each analysis' nine texts read once
// (ahead, a part at a time, by `prepara`; what is left at the first search),
// so a keystroke only compares: the same answer as correspondePesquisa, in a
// few milliseconds for 10,000 analyses.
class Pesquisa {
public:
    explicit Pesquisa(QList<AnaliseApi> analises);
    // The search text as the comparison takes it: trimmed, lower case.
    static QString normaliza(const QString& pesquisa);
    // Whether the analysis at this position matches (the text normalised).
    bool corresponde(int posicao, const QString& pesquisaNormalizada) const;
    // Reads the texts of up to `quantas` more analyses; true once all are read.
    bool prepara(int quantas) const;

private:
    struct Preparo;

    QList<AnaliseApi> m_analises;
    // Each analysis' texts, lower case, one after the other.
    mutable QStringList m_textos;
    // What preparing keeps from one analysis to the next (shared by copies).
    std::shared_ptr<Preparo> m_preparo;
};

} // namespace AnalisesFiltro
