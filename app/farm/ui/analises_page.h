#pragma once

#include "common/filtro_dinamico_modelos.h"
#include "farm/analise_api.h"
#include "kit/scaffold_app.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace AnalisesFiltro {
class Pesquisa;
}
class AnalisesController;
class RecordListView;
class QLineEdit;
class QStackedLayout;
class QTimer;
class QWidget;

// Every stored soil analysis as a card, newest first, with a search in the
// app bar, the filter page, the "+" that adds one (read from a report or
// typed), and the reading overlay while a report is being read.
class AnalisesPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AnalisesPage(QWidget* parent = nullptr);

    AnalisesController* controller() const { return m_controller; }
    const ResultadoFiltroDinamico& filtro() const { return m_filtro; }
    void setFiltro(const ResultadoFiltroDinamico& filtro);
    QLineEdit* pesquisaField() const { return m_pesquisa; }
    bool pesquisando() const { return m_pesquisando; }
    void setPesquisando(bool pesquisando);
    // Empties the search and the filter.
    void limpaPesquisaEFiltro();
    // Opens the filter page; its answer becomes the filter.
    QCoro::Task<> abrePaginaFiltro();
    // The reading overlay (null while hidden).
    QWidget* overlay() const { return m_overlay; }
    // The cards: the loaded analyses, the search and the filter a proxy over them.
    RecordListView* list() const { return m_list; }

private:
    void renderAppBar();
    void renderRecords();
    void renderList();
    void renderOverlay();

    AnalisesController* m_controller;
    ResultadoFiltroDinamico m_filtro;
    bool m_pesquisando = false;
    QLineEdit* m_pesquisa;
    QWidget* m_listHost;
    QStackedLayout* m_stack;
    RecordListView* m_list;
    QPointer<QWidget> m_overlay;
    QWidget* m_fab;
    // The analyses the cards show, and their search.
    QList<AnaliseApi> m_analises;
    std::shared_ptr<const AnalisesFiltro::Pesquisa> m_pesquisaIndice;
    // Reads the search's texts a part at a time once the cards show.
    QTimer* m_preparaPesquisa;
    // What the empty-list message says now: searching or not, in which language.
    std::optional<bool> m_mensagemProcurando;
    QString m_mensagemIdioma;
};
