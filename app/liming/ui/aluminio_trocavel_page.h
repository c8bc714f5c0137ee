/*
 * Declares the exchangeable aluminium method's page, which fills the shared page's title, input
 * and result hooks and keeps a typed pointer to its controller.
 */
#pragma once

#include "liming/ui/calagem_metodo_page.h"

class AluminioTrocavelController;

// The exchangeable aluminium method's page: the lime.
class AluminioTrocavelPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit AluminioTrocavelPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                                  QWidget* parent = nullptr);
    // Typed access to this page's controller.
    AluminioTrocavelController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    AluminioTrocavelController* m_c;
};
