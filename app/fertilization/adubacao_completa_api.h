#pragma once

#include "catalogs/adubo_simples_api.h"
#include "catalogs/cultura_api.h"
#include "farm/analise_api.h"
#include "farm/nutriente.h"
#include "fertilization/formulated_dose.h"
#include "fertilization/npk_proportion.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

class AppLocalizations;

// A complete fertilization: a correction part that raises the soil P and K
// to desired contents, a production part that replaces what the harvest
// exports, and the total needs split between planting (pits or row) and
// broadcast, each served by simple sources or a formulated N-P-K product.
// Fields marked "result" are written by AdubacaoCompletaFormula; the rest are
// the form's inputs. The derived quantities change nothing and count an
// absent number as 0.
class AdubacaoCompletaApi {
public:
    static inline const QString kKgHa = QStringLiteral("kg/ha");
    static inline const QString kSacas60KgHa = QStringLiteral("sc 60kg/ha");
    static inline const QString kArrobasHa = QStringLiteral("arrobas/ha");
    static inline const QString kKgT = QStringLiteral("kg/t");
    static inline const QString kSimples = QStringLiteral("Simples");
    static inline const QString kFormulado = QStringLiteral("Formulado");

    std::optional<qint64> id;
    QString uuid;
    std::optional<CulturaApi> cultura;
    bool correcao = false;
    bool producao = false;
    std::optional<AnaliseApi> analiseSolo;
    std::optional<double> teorFosforoSolo;
    QString unidadeFosforoSolo = Nutriente::kMgDm3;
    std::optional<double> teorFosforoDesejado;
    QString unidadeFosforoDesejado = Nutriente::kMgDm3;
    std::optional<double> teorPotassioSolo;
    QString unidadePotassioSolo = Nutriente::kCmolc;
    std::optional<double> teorPotassioDesejado;
    QString unidadePotassioDesejado = Nutriente::kCmolc;
    std::optional<double> producaoEstimada;
    QString unidadeProducaoEstimada = kKgHa;
    std::optional<double> exportacaoNitrogenio;
    QString unidadeExportacaoNitrogenio = kKgT;
    std::optional<double> exportacaoFosforo;
    QString unidadeExportacaoFosforo = kKgT;
    std::optional<double> exportacaoPotassio;
    QString unidadeExportacaoPotassio = kKgT;
    bool aplicacaoCova = false;
    bool aplicacaoLinha = false;
    bool aplicacaoLanco = false;
    std::optional<double> plantioPorcentoNitrogenio = 100.0;
    std::optional<double> plantioPorcentoFosforo = 100.0;
    std::optional<double> plantioPorcentoPotassio = 100.0;
    // Pit spacings, m.
    std::optional<double> covaEspacamento1;
    std::optional<double> covaEspacamento2;
    std::optional<qint64> covaPopulacao;
    // Row spacing, cm.
    std::optional<double> linhaEspacamento;
    std::optional<double> linhaPlantasMetro;
    std::optional<qint64> linhaPopulacao;
    // kSimples or kFormulado.
    QString plantioTipoAdubacao;
    bool plantioAplicarN = true;
    bool plantioAplicarP = true;
    bool plantioAplicarK = true;
    bool lancoAplicarN = true;
    bool lancoAplicarP = true;
    bool lancoAplicarK = true;
    std::optional<AduboSimplesApi> plantioFonteN;
    std::optional<AduboSimplesApi> plantioFonteP;
    std::optional<AduboSimplesApi> plantioFonteK;
    // Grades (%) of the planting formula.
    std::optional<double> plantioFormuladoN;
    std::optional<double> plantioFormuladoP;
    std::optional<double> plantioFormuladoK;
    std::optional<double> lancoFormuladoN;
    std::optional<double> lancoFormuladoP;
    std::optional<double> lancoFormuladoK;
    // Results: doses of the planting sources, kg/ha of product.
    std::optional<double> plantioTotalFonteNitrogenio;
    std::optional<double> plantioTotalFonteFosforo;
    std::optional<double> plantioTotalFontePotassio;
    QString lancoTipoAdubacao;
    std::optional<double> lancoPorcentoNitrogenio = 0.0;
    std::optional<double> lancoPorcentoFosforo = 0.0;
    std::optional<double> lancoPorcentoPotassio = 0.0;
    std::optional<AduboSimplesApi> lancoFonteN;
    std::optional<AduboSimplesApi> lancoFonteP;
    std::optional<AduboSimplesApi> lancoFonteK;
    // Results: doses of the broadcast sources, kg/ha of product.
    std::optional<double> lancoTotalFonteNitrogenio;
    std::optional<double> lancoTotalFonteFosforo;
    std::optional<double> lancoTotalFontePotassio;
    // Stored and loaded; nothing computes it.
    std::optional<double> qtdNitrogenioCorrecao;
    // Results, kg/ha of N, P2O5 and K2O.
    std::optional<double> qtdFosforoCorrecao;
    std::optional<double> qtdPotassioCorrecao;
    std::optional<double> qtdNitrogenioManutencao;
    std::optional<double> qtdFosforoManutencao;
    std::optional<double> qtdPotassioManutencao;
    std::optional<double> qtdNitrogenio;
    std::optional<double> qtdFosforo;
    std::optional<double> qtdPotassio;
    QDateTime dataCriacao;
    QDateTime dataAlteracao;

    // Yield in kg/ha: × 60 for "sc 60kg/ha", × 15 for "arrobas/ha", else × 1.
    double getProducaoEstimada() const;
    // Planting and broadcast shares of the total needs, kg/ha; the
    // application flags play no part (callers test them).
    double getNitrogenioPlantio() const;
    double getFosforoPlantio() const;
    double getPotassioPlantio() const;
    double getNitrogenioLanco() const;
    double getFosforoLanco() const;
    double getPotassioLanco() const;
    // Metres of row per hectare; 0 without a row spacing.
    double getMetrosLineares() const;
    NpkProportion getProporcaoFormuladoPlantio() const;
    NpkProportion getProporcaoFormuladoLanco() const;
    // The planting formula's dose, sized on the planting P2O5; none when it
    // cannot be sized (semDoseFormuladoPlantio says why).
    std::optional<FormulatedDose> getQtdFormuladoPlantio() const;
    // Why the planting formula has no dose, nothing when it has one, in this
    // order: grades that break the grades' rule (ValueRanges::gradesContain: an
    // old row, a grade typed and not saved), a formula without P2O5 (a missing
    // grade counts 0), no P2O5 to apply at planting.
    std::optional<SemDoseFormulado> semDoseFormuladoPlantio() const;
    // The same as the line that says it, for the form and the result page.
    std::optional<QString> motivoSemDoseFormuladoPlantio(const AppLocalizations& texts) const;

    // The 74 columns of tb_adubacao_completa: references as ids, the eleven
    // flags as 1 and 0, the creation time now when the record has none, the
    // change time always now.
    QVariantMap toMap() const;
    // Reads a row, loading the crop, the analysis and the six sources by id
    // (one that is gone stays empty); a flag is on only when it holds 1. A row
    // without one of its eight unit texts cannot be read (AppError).
    static AdubacaoCompletaApi fromMap(const QVariantMap& row);
    // The same without the referenced records (a list loads them in batches).
    static AdubacaoCompletaApi fromColumns(const QVariantMap& row);

    static QString tabela() { return QStringLiteral("tb_adubacao_completa"); }

    // A soil content in mg/dm³, every element taken as monovalent: mmolc × mass,
    // cmolc × 10 × mass, g/dm³ × 1000, mg/dm³ and any other unit unchanged.
    static std::optional<double> getValormgdm3(std::optional<double> valor, const QString& unidade,
                                               double massaAtomica);
};
