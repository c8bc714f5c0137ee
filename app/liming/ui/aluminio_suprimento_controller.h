#pragma once

#include "liming/ui/calagem_um_calcario_controller.h"

// Aluminium neutralisation with Ca and Mg supply: the lime and the crop, a
// row "name;tolerated Al saturation %;Ca+Mg requirement;V%" of the crops'
// list.
class AluminioSuprimentoController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit AluminioSuprimentoController(QObject* parent = nullptr);

    const std::optional<QString>& cultura() const { return m_cultura; }
    // The crop's name (the text before the first ";", trimmed).
    QString nomeCultura() const;
    // Read from the crop at each calculation.
    std::optional<double> exigencia() const { return m_exigencia; }
    std::optional<double> saturacaoTolerada() const { return m_saturacao; }

    QCoro::Task<> setCultura(QWidget* page);
    void deleteCultura();
    void escolheCultura(std::optional<QString> cultura);

    // The crop row's numbers; written with a dot whatever the language, a
    // field that does not parse counts 0.
    struct Valores {
        double saturacaoTolerada = 0;
        double exigencia = 0;
    };
    static Valores valores(const QString& cultura);

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    void restaurarEntradas(const Calagem& calagem) override;
    void preencherEntradas(Calagem& calagem) const override;
    bool calculaAoReabrir() const override { return m_cultura.has_value(); }
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;

private:
    std::optional<QString> m_cultura;
    mutable std::optional<double> m_exigencia;
    mutable std::optional<double> m_saturacao;
};
