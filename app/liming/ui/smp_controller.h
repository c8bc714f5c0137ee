#pragma once

#include "liming/ui/calagem_um_calcario_controller.h"

// The SMP method: the SMP index of the soil report, the desired pH (5.5,
// 6.0 or 6.5) and the lime. The index is saved in the record's buffer-pH
// column (it is the pH of the SMP buffer suspension).
class SmpController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit SmpController(QObject* parent = nullptr);

    std::optional<double> phDesejado() const { return m_ph; }
    std::optional<double> indiceSmp() const { return m_indice; }

    QCoro::Task<> setpH(QWidget* page);
    void deletepH();
    QCoro::Task<> setIndiceSmp(QWidget* page);
    void deleteIndiceSmp();
    // Direct setters (what the pickers end in).
    void escolhePh(std::optional<double> ph);
    void escolheIndice(std::optional<double> indice);

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    void restaurarEntradas(const Calagem& calagem) override;
    void preencherEntradas(Calagem& calagem) const override;
    bool reaberturaSilenciosa() const override { return true; }
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;

private:
    std::optional<double> m_ph;
    std::optional<double> m_indice;
};
