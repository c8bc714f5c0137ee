/*
 * Declares the US buffer-pH page, overriding title, inputs and result of CalagemMetodoPage; unlike
 * the SMP page it adds no app-bar action.
 */
#pragma once

#include "liming/ui/calagem_metodo_page.h"

class UsaBufferPhController;

// The US buffer-pH method's page: calibration table, target pH, buffer pH
// and lime.
class UsaBufferPhPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit UsaBufferPhPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                             QWidget* parent = nullptr);
    UsaBufferPhController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    // The base's controller, cast once in the constructor.
    UsaBufferPhController* m_c;
};
