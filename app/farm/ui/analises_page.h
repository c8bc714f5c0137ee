#pragma once

#include "common/filtro_dinamico_modelos.h"
#include "kit/scaffold_app.h"

#include <QPointer>

class AnalisesController;
class QLineEdit;
class QStackedLayout;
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

private:
    void renderAppBar();
    void renderList();
    void renderOverlay();

    AnalisesController* m_controller;
    ResultadoFiltroDinamico m_filtro;
    bool m_pesquisando = false;
    QLineEdit* m_pesquisa;
    QWidget* m_listHost;
    QStackedLayout* m_stack;
    QPointer<QWidget> m_list;
    QPointer<QWidget> m_overlay;
    QWidget* m_fab;
};
