#pragma once

#include "liming/ui/calagem_um_calcario_controller.h"

// The Acre pasture method by Ca and Mg: a dolomitic lime only, saved in the
// dolomitic slot and reported on the dolomitic side whatever its kind.
class AcreCaMgController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit AcreCaMgController(QObject* parent = nullptr);

    PdfCalagem::Entrada entradaRelatorio() const override;
    // The analysis' Ca and Mg in cmolc/dm³, 0 when missing.
    double ca() const;
    double mg() const;

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    QStringList baseCodesCalcario() const override;
    std::optional<CalcarioApi> calcarioNovo() const override;
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;
    void preencher(Calagem& calagem) const override;
};
