#pragma once

#include "liming/ui/calagem_metodo_controller.h"

#include "db/picker_list.h"

#include <QStringList>

// The methods that recommend one lime and one dose: the lime picker (with
// the lime form behind its "+"), the dose as the result, the lime's slot by
// its kind, and the reports' values with the lime on its own side.
class CalagemUmCalcarioController : public CalagemMetodoController {
    Q_OBJECT
public:
    using CalagemMetodoController::CalagemMetodoController;

    const std::optional<CalcarioApi>& calcario() const { return m_calcario; }
    const std::optional<double>& dose() const { return m_dose; }
    bool temResultado() const override { return m_dose.has_value(); }

    // The limes the picker offers, the current one marked.
    PickerList<CalcarioApi> listaCalcarios() const;
    QCoro::Task<> setCalcario(QWidget* page);
    void deleteCalcario();
    QCoro::Task<> cadastraCalcario(QWidget* page);
    // A lime chosen by other means (the picker, the form): the dose goes.
    void escolheCalcario(std::optional<CalcarioApi> calcario);

    PdfCalagem::Entrada entradaRelatorio() const override;
    RelatorioEvolucao::Entrada entradaEvolucao() const override;

protected:
    // The liming report's label of the method.
    virtual QString rotuloRelatorio(const AppLocalizations& texts) const = 0;
    // The method's own inputs of a saved record, and the fields it saves.
    virtual void restaurarEntradas(const Calagem&) {}
    virtual void preencherEntradas(Calagem&) const {}
    virtual DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const = 0;
    // The lime kinds the picker offers (every lime when empty) and the
    // lime the "+" opens the form with (a blank form when none).
    virtual QStringList baseCodesCalcario() const { return {}; }
    virtual std::optional<CalcarioApi> calcarioNovo() const { return std::nullopt; }

    void restaurar(const Calagem& calagem) override;
    std::optional<MotivoSemDose> calcular() override;
    void limparResultado() override { m_dose.reset(); }
    void preencher(Calagem& calagem) const override;

    std::optional<CalcarioApi> m_calcario;
    std::optional<double> m_dose;
};
