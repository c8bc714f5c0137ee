#pragma once

#include "liming/ui/calagem_metodo_page.h"

class SmpController;

// The SMP method's page: SMP index, desired pH and lime; the help on the
// method in the app bar.
class SmpPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit SmpPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                     QWidget* parent = nullptr);
    SmpController* controller() const { return m_smp; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void acoes(AppBarApp* appBar) override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    SmpController* m_smp;
};
