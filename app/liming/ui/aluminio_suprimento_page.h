#pragma once

#include "liming/ui/calagem_metodo_page.h"

class AluminioSuprimentoController;

// Aluminium neutralisation with Ca and Mg supply: the lime and the crop; the
// result adds the crop's requirement and tolerated Al saturation.
class AluminioSuprimentoPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit AluminioSuprimentoPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                                    QWidget* parent = nullptr);
    AluminioSuprimentoController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    AluminioSuprimentoController* m_c;
};
