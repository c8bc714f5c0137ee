#pragma once

#include "common/text_editing_controller.h"
#include "liming/ui/calagem_um_calcario_controller.h"

// The base saturation method: the desired V2 (70 % for a new liming), typed,
// and the lime.
class SaturacaoBaseController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit SaturacaoBaseController(QObject* parent = nullptr);

    double v2() const { return m_v2; }
    // The V2 field's text ("70,0" in Portuguese for a new liming).
    TextEditingController v2Texto;
    // A typed V2 (0 for a text that does not parse): the dose goes.
    void setV2(double v2);

    static constexpr double kV2Padrao = 70;

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    void restaurarEntradas(const Calagem& calagem) override;
    void preencherEntradas(Calagem& calagem) const override;
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;

private:
    double m_v2 = kV2Padrao;
};
