#pragma once

#include "liming/ui/calagem_um_calcario_controller.h"

// The exchangeable aluminium method: the lime alone (the analysis gives Al
// and the texture).
class AluminioTrocavelController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit AluminioTrocavelController(QObject* parent = nullptr);

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;
};
