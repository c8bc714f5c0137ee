#pragma once

#include "common/filtro_dinamico_modelos.h"

#include <QDate>
#include <QObject>

#include <qcoro/qcorotask.h>

class QWidget;

// The state of the filter page: its fields, the period texts and the filter
// being edited, which starts as the one in force. Every change makes a new
// filter value and notifies (changed). The select* operations open a picker
// on the page and apply the choice through the matching set* operation.
class ControladorFiltroDinamico : public QObject {
    Q_OBJECT
public:
    ControladorFiltroDinamico(QList<ConfiguracaoCampoFiltroDinamico> campos, TextosFiltroDinamico textos,
                              ResultadoFiltroDinamico resultadoInicial, QObject* parent = nullptr);

    const QList<ConfiguracaoCampoFiltroDinamico>& campos() const { return m_campos; }
    const TextosFiltroDinamico& textos() const { return m_textos; }
    const ResultadoFiltroDinamico& resultado() const { return m_resultado; }

    // The period picker; a choice goes to definirTipoData.
    QCoro::Task<> selecionarTipoData(QWidget* context);
    // The period becomes `tipo`: "all" and the custom interval drop the
    // reference date, every kind but the custom interval drops both ends.
    void definirTipoData(TipoFiltroDataDinamico tipo);
    // "All" and no dates.
    void limparTipoData();

    // The calendar for that date (from 1 January 2000 to 1 January ten years
    // ahead); a chosen day replaces it.
    QCoro::Task<> selecionarDataReferencia(QWidget* context);
    QCoro::Task<> selecionarDataInicial(QWidget* context);
    QCoro::Task<> selecionarDataFinal(QWidget* context);
    void definirDataReferencia(const QDate& data);
    void definirDataInicial(const QDate& data);
    void definirDataFinal(const QDate& data);

    // The field's option picker; a choice goes to definirOpcaoCampo.
    QCoro::Task<> selecionarOpcaoCampo(QWidget* context, const ConfiguracaoCampoFiltroDinamico& campo);
    void definirOpcaoCampo(const ConfiguracaoCampoFiltroDinamico& campo, const QString& valor);
    void limparSelecaoCampo(const ConfiguracaoCampoFiltroDinamico& campo);
    // True when the field's stored value is one of its options' values.
    bool possuiSelecaoNoCampo(const ConfiguracaoCampoFiltroDinamico& campo) const;
    // The chosen option's text; the "all" text when the value is no option's.
    QString obterValorCampoSelecao(const ConfiguracaoCampoFiltroDinamico& campo) const;

    // dd/MM/yyyy, the same in every language.
    static QString formatarData(const QDateTime& data);
    static QDate primeiraData();
    static QDate ultimaData();

    // The empty filter.
    void limparFiltros();
    // The filter as the page answers it.
    ResultadoFiltroDinamico obterResultadoAplicado() const { return m_resultado; }
    // Called when the page goes; the controller holds nothing that needs it.
    void descartar();

signals:
    void changed();

private:
    QCoro::Task<std::optional<QDate>> escolherData(QWidget* context, const std::optional<QDateTime>& atual);
    void alterar(const ResultadoFiltroDinamico::Alteracao& alteracao);

    QList<ConfiguracaoCampoFiltroDinamico> m_campos;
    TextosFiltroDinamico m_textos;
    ResultadoFiltroDinamico m_resultado;
};
