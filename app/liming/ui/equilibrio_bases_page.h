#pragma once

#include "liming/ui/calagem_metodo_page.h"

class EquilibrioBaseController;

// The base balance method's page: the calcitic and dolomitic limes, the
// potassium source and the three target shares; one result card per dose
// above 0.
class EquilibrioBasesPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit EquilibrioBasesPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                                 QWidget* parent = nullptr);
    EquilibrioBaseController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    EquilibrioBaseController* m_c;
};
