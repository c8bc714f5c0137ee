#pragma once

#include "liming/ui/calagem_metodo_page.h"

class AcreCaMgController;

// The Acre pasture method's page: a dolomitic lime; the result shows the
// analysis' Ca and Mg before the dose.
class AcreCaMgPage : public CalagemMetodoPage {
    Q_OBJECT
public:
    explicit AcreCaMgPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem = std::nullopt,
                          QWidget* parent = nullptr);
    AcreCaMgController* controller() const { return m_c; }

protected:
    QString titulo(const AppLocalizations& texts) const override;
    void entradas(QVBoxLayout* column, const AppLocalizations& texts) override;
    QString mensagemResultado(const AppLocalizations& texts) const override;
    void resultado(QVBoxLayout* column, const AppLocalizations& texts) override;

private:
    AcreCaMgController* m_c;
};
