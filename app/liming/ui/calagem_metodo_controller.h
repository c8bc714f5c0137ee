#pragma once

#include "kit/status.h"
#include "liming/calagem.h"
#include "liming/pdf_calagem.h"
#include "liming/relatorio_evolucao.h"
#include "liming/resultado_calagem.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// What every liming method page's controller shares: opening with an
// analysis (a new liming) or a saved record (recalculated at once), the
// input and result states (every input operation clears the result), the
// ordered checks before the formula, saving over the record's own row and
// going back to a fresh history, the liming report and the estimate.
//
// A method adds its inputs, its checks, its formula, the fields it saves and
// the values of its reports.
class CalagemMetodoController : public QObject {
    Q_OBJECT
public:
    explicit CalagemMetodoController(EnumMetodoCalagem metodo, QObject* parent = nullptr);

    // The analysis is the one given, else the record's. With a record, its
    // inputs are restored and the dose is calculated again from the present
    // analysis and products; messages show on `page`.
    void initController(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem, QWidget* page);

    EnumMetodoCalagem metodo() const { return m_metodo; }
    const std::optional<AnaliseApi>& analise() const { return m_analise; }
    // The saved record being edited; none for a new liming.
    const std::optional<Calagem>& calagem() const { return m_calagem; }
    // An action (save, report, estimate) is running: a second tap waits.
    bool ocupado() const { return m_ocupado; }
    // A reopened liming whose dose, calculated again from the present lime
    // and analysis, is not the dose it was saved with (a lime edited since).
    bool doseDifereDaSalva() const { return m_doseDifere; }

    virtual bool temResultado() const = 0;

    // Runs the checks in their order and stops at the first that fails,
    // showing its message unless `silent`; then the formula. A formula that
    // gives no dose shows its reason (unless `silent`) and leaves the page in
    // the input state.
    void calculaCalagem(QWidget* page, bool silent = false);

    // Saves the liming (a reopened one over its own row), says so and leaves
    // the navigation at home with a fresh history on top. A failure says so
    // and leaves the page as it was.
    QCoro::Task<> salvarCalagem(QWidget* page);
    // The liming report: written and opened with the default application on
    // the desktop, in the preview page elsewhere.
    QCoro::Task<> navRelatorio(QWidget* page);
    // The estimate of the soil after the liming, written and opened.
    QCoro::Task<> navEstimativa(QWidget* page);

    // The values of the two reports (the analysis included).
    virtual PdfCalagem::Entrada entradaRelatorio() const = 0;
    virtual RelatorioEvolucao::Entrada entradaEvolucao() const = 0;
    // The record a save writes now.
    Calagem registro() const;

signals:
    void changed();

protected:
    // The first check that fails: its message and status; an empty message
    // stops the calculation without a word.
    struct Falta {
        QString mensagem;
        Status status = Status::error;
    };

    // The inputs of a saved record.
    virtual void restaurar(const Calagem& calagem) = 0;
    // Whether a reopened record is calculated at once, and whether that
    // calculation keeps its messages to itself.
    virtual bool calculaAoReabrir() const { return true; }
    virtual bool reaberturaSilenciosa() const { return false; }
    virtual std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const = 0;
    // Runs the formula and keeps its result; the reason when it gives none.
    virtual std::optional<MotivoSemDose> calcular() = 0;
    virtual void limparResultado() = 0;
    // The method's fields and product slots.
    virtual void preencher(Calagem& calagem) const = 0;

    // Clears the result and tells the page.
    void limpar();

private:
    EnumMetodoCalagem m_metodo;
    std::optional<AnaliseApi> m_analise;
    std::optional<Calagem> m_calagem;
    bool m_ocupado = false;
    bool m_doseDifere = false;
};
