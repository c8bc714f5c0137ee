#pragma once

#include "catalogs/adubo_simples_api.h"
#include "common/text_editing_controller.h"
#include "liming/elevacao_saturacao.h"
#include "liming/ui/calagem_metodo_controller.h"

// The base balance method: a calcitic and a dolomitic lime and a potassium
// source that raise Ca, Mg and K to their target shares of the CTC (55, 15
// and 4 % for a new liming). The result is the three doses; the page is in
// the result state while they are there.
class EquilibrioBaseController : public CalagemMetodoController {
    Q_OBJECT
public:
    explicit EquilibrioBaseController(QObject* parent = nullptr);

    const std::optional<CalcarioApi>& calcarioCalcitico() const { return m_calcitico; }
    const std::optional<CalcarioApi>& calcarioDolomitico() const { return m_dolomitico; }
    const std::optional<AduboSimplesApi>& fontePotassio() const { return m_fonte; }
    const ElevacaoSaturacao& participacoes() const { return m_elevacao; }
    std::optional<double> doseCalcitico() const { return m_doseCalcitico; }
    std::optional<double> doseDolomitico() const { return m_doseDolomitico; }
    std::optional<double> dosePotassio() const { return m_dosePotassio; }
    bool temResultado() const override { return m_doseCalcitico.has_value(); }

    TextEditingController caTexto, mgTexto, kTexto;

    QCoro::Task<> setCalcarioCalcitico(QWidget* page);
    void deleteCalcarioCalcitico();
    QCoro::Task<> cadastraCalcarioCalcitico(QWidget* page);
    QCoro::Task<> setCalcarioDolomitico(QWidget* page);
    void deleteCalcarioDolomitico();
    QCoro::Task<> cadastraCalcarioDolomitico(QWidget* page);
    QCoro::Task<> setFontePotassio(QWidget* page);
    void deleteFontePotassio();
    // The simple-fertilizer form; a saved source with K becomes the source.
    QCoro::Task<> cadastraFontePotassio(QWidget* page);
    void setCa(double v);
    void setMg(double v);
    void setK(double v);
    void cleanQuantidades();

    // Direct choices (what the pickers and forms end in): each clears the doses.
    void escolheCalcitico(std::optional<CalcarioApi> calcario);
    void escolheDolomitico(std::optional<CalcarioApi> calcario);
    void escolheFonte(std::optional<AduboSimplesApi> fonte);

    PdfCalagem::Entrada entradaRelatorio() const override;
    RelatorioEvolucao::Entrada entradaEvolucao() const override;

protected:
    void restaurar(const Calagem& calagem) override;
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    std::optional<MotivoSemDose> calcular() override;
    void limparResultado() override;
    void preencher(Calagem& calagem) const override;

private:
    QCoro::Task<> escolherCalcario(QWidget* page, bool calcitico);
    QCoro::Task<> cadastrarCalcario(QWidget* page, bool calcitico);
    void setParticipacao(double& alvo, double v);

    std::optional<CalcarioApi> m_calcitico;
    std::optional<CalcarioApi> m_dolomitico;
    std::optional<AduboSimplesApi> m_fonte;
    ElevacaoSaturacao m_elevacao;
    std::optional<double> m_doseCalcitico, m_doseDolomitico, m_dosePotassio;
};
