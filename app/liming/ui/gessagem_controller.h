#pragma once

#include "common/text_editing_controller.h"
#include "common/value_range.h"
#include "liming/gessagem_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The gypsum form's state: its own copy of the record and the six typed
// texts. A choice (method, analysis) redraws the form; typing only changes
// whether "Calcular" is offered.
class GessagemController : public QObject {
    Q_OBJECT
public:
    explicit GessagemController(QObject* parent = nullptr);

    const GessagemApi& gessagem() const { return m_gessagem; }
    TextEditingController teorArgila;
    TextEditingController v1;
    TextEditingController v2;
    TextEditingController ctc;
    TextEditingController ctcE;
    TextEditingController ca;

    // No record: a new one with only a uuid. A record is copied; its texts
    // show its values and, when it holds an analysis, the analysis's present
    // values replace them. Without V2 the form starts with the usual target.
    void initController(const std::optional<GessagemApi>& record);

    // V1 (the base saturation), CTC, CTCe and Ca of the analysis, each
    // emptied when the analysis has no value for it; the clay only when the
    // analysis gives one. Does not notify.
    void setValoresDaAnalise(const AnaliseApi& analise);
    QCoro::Task<> setAnaliseSolo(QWidget* page);
    void escolherAnalise(const AnaliseApi& analise);
    // The analysis goes; the values it filled stay.
    void cleanAnaliseSolo();

    QCoro::Task<> setMetodoGessagem(QWidget* page);
    // The method; an empty V2 takes the usual target, a typed one stays.
    void escolherMetodo(const MetodoGessagem& metodo);
    void cleanMetodoGessagem();

    // Typed values; an empty field is no value. Clay above 100 is 100.
    void setTeorArgila(double value);
    void setV1(double value);
    void setV2(double value);
    void setCTC(double value);
    void setCTCE(double value);
    void setCa(double value);

    // A method is chosen and its dose can be computed (clay not 0; V1 and
    // V2 not 0 and a CTC; CTCe and Ca), or one of its values lies outside its
    // range, which "Calcular" then names.
    bool validaCalcular() const;
    // The method's inputs against their ranges (shares of 0 to 100 %, CTC and
    // Ca of 0 to 1,000 cmolc/dm³): the message of the first outside, checked by
    // "Calcular" before anything is saved.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Saves the record and shows its result; when that closes, the form
    // closes handing back what the result held last (or its deletion). A
    // failed save says so and opens nothing.
    QCoro::Task<> calcular(QWidget* page);
    // The write of `calcular`: true when the record is stored.
    bool salvar(QWidget* page);

signals:
    // A choice changed what the form shows.
    void changed();
    // A typed value changed; only "Calcular" may come or go.
    void calcularChanged();

private:
    // The method's own inputs, with the caption that names each and its range.
    struct Entrada {
        std::optional<double> valor;
        QString (AppLocalizations::*rotulo)() const;
        Quantity quantidade;
    };
    QList<Entrada> entradasDoMetodo() const;
    bool foraDaFaixa() const;
    static std::optional<double> digitado(const TextEditingController& field, double value);
    void mostrar(TextEditingController& field, const std::optional<double>& value);

    GessagemApi m_gessagem;
    bool m_calculando = false;
};
