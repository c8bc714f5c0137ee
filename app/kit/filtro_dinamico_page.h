#pragma once

#include "common/filtro_dinamico_modelos.h"
#include "kit/scaffold_app.h"

#include <QList>

class ControladorFiltroDinamico;
class InputItem;
class QLabel;
class QPushButton;

// The page on which the user sets a list's filter: the period (with the
// dates it needs) and one row per field. "Apply" closes it with the new
// filter (Nav::push<ResultadoFiltroDinamico>); leaving it otherwise answers
// nothing and the caller keeps its filter.
class PaginaFiltroDinamico : public ScaffoldApp {
    Q_OBJECT
public:
    // An empty title shows the catalogue's "Filters".
    PaginaFiltroDinamico(QList<ConfiguracaoCampoFiltroDinamico> campos, const QString& titulo,
                         ResultadoFiltroDinamico resultadoInicial, QWidget* parent = nullptr);
    ~PaginaFiltroDinamico() override;

    ControladorFiltroDinamico* controlador() const { return m_controlador; }

    InputItem* periodoInput() const { return m_periodo; }
    QPushButton* dataReferenciaBox() const { return m_dataReferencia; }
    QPushButton* dataInicialBox() const { return m_dataInicial; }
    QPushButton* dataFinalBox() const { return m_dataFinal; }
    const QList<InputItem*>& campoInputs() const { return m_campoInputs; }
    QPushButton* limparButton() const { return m_limpar; }
    QPushButton* aplicarButton() const { return m_aplicar; }

    // Closes the page with the filter.
    void aplicar();

private:
    void render();
    void retranslate();
    QPushButton* makeDateBox(const char* objectName);

    QString m_tituloDado;
    ControladorFiltroDinamico* m_controlador;
    QLabel* m_periodoCaption;
    InputItem* m_periodo;
    QPushButton* m_dataReferencia;
    QPushButton* m_dataInicial;
    QPushButton* m_dataFinal;
    QList<InputItem*> m_campoInputs;
    QPushButton* m_limpar;
    QPushButton* m_aplicar;
};
