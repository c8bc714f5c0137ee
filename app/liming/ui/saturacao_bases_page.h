/*
 * Declares the base saturation page, which overrides title, inputs and result of CalagemMetodoPage
 * and exposes the controller it created.
 */
#pragma once

#include "liming/ui/calagem_metodo_page.h"

class SaturacaoBaseController;

// The base saturation method's page: the desired V2 and the lime.
class SaturacaoBasesPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit SaturacaoBasesPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                                QWidget* parent = nullptr);
    SaturacaoBaseController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    // Points to the base's controller, cast once in the constructor.
    SaturacaoBaseController* m_c;
};
