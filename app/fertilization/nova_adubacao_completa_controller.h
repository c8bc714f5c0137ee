#pragma once

#include "catalogs/cultura_api.h"
#include "common/text_editing_controller.h"
#include "db/record_list.h"
#include "fertilization/adubacao_completa_api.h"

#include <QList>
#include <QObject>

#include <optional>

class AppLocalizations;

// The state and rules of the complete fertilization form, apart from its
// widgets: the record being edited, the crops to choose from, the tab shown
// and the guard of the tabs, one editable text per numeric input, the shares
// that complement each other, the plant populations, the source filters and
// the save. It edits its own copy of the record: the opener's record changes
// only through the saved record the form hands back.
//
// Setters of inputs that change doses recompute the needs; the others only
// store (their effect shows at the next recompute: a tab tap, a share, apply,
// source or grade change, or the save).
class NovaAdubacaoCompletaController : public QObject {
    Q_OBJECT
public:
    enum Aba { abaCultura = 0, abaCorrecao = 1, abaProducao = 2, abaAdubos = 3 };
    // Planting (pit or row: one set of fields) or broadcast.
    enum class Modo { plantio, lanco };

    // Starts as a new record and reads the crops.
    explicit NovaAdubacaoCompletaController(QObject* parent = nullptr);

    // A new record (fresh uuid, culture tab) or a copy of a stored one (its
    // texts rebuilt, fertilizers tab; the culture tab when its crop is gone).
    void initController(std::optional<AdubacaoCompletaApi> adubacao);

    const AdubacaoCompletaApi& adubacao() const { return m_adubacao; }
    const RecordList<CulturaApi>& culturas() const { return m_culturas; }
    int aba() const { return m_aba; }

    // The crops, by name; a failed read leaves the list empty (logged).
    void getCulturas();
    void calculaNutrientes();

    // Stores the crop, moves to the next tab and fills the exports from the
    // crop's first export row (kept as they were when it has none).
    void setCultura(const CulturaApi& cultura);

    // The guard of a tapped tab: the tab that ends up shown (the culture tab
    // without a crop; the previous one for a fertilizers tab not yet open).
    int onTapAba(int tocada, int anterior);
    // Whether the guard lets the tab open now (the others are drawn grey).
    bool abaDisponivel(int aba) const;

    // Correction.
    void setAdubacaoCorrecao(bool on);
    void setAnaliseSolo(const AnaliseApi& analise);
    void deleteAnaliseSolo();
    // A typed amount of the correction or production (soil contents, target
    // contents, expected yield, exports): below 0, 0 or not a number is 0.
    void setQuantia(std::optional<double> AdubacaoCompletaApi::*campo, double v);
    // A unit of the correction or production; an empty one is the record's default.
    void setUnidade(QString AdubacaoCompletaApi::*campo, const QString& u);

    // Production.
    void setAdubacaoProducao(bool on);

    // Application modes: pit and row exclude each other.
    void setAplicacaoCova(bool on);
    void setAplicacaoLinha(bool on);
    void setAplicacaoLanco(bool on);
    // Whether the fertilizers tab offers pits: not for the crops sown in rows
    // (soybean, maize, wheat, beans, cotton, oats, rice, irrigated rice,
    // carrot, radish: a seeded crop by its code, any other by its name
    // without accents), but always while pits are on, so a mode that counts
    // in the calculation can be seen and switched off.
    bool mostraCova() const;
    // "Simples" or "Formulado" for planting; broadcast takes "Simples" only.
    void setCovaTipoAdubo(const QString& tipo);
    void setLancoTipoAdubo();

    // nutriente: 'N', 'P' or 'K'. The share of a mode, clamped to 0..100,
    // sets the other mode's share to the complement.
    void setAplicar(Modo modo, char nutriente);
    void setPorcentagem(Modo modo, char nutriente, double share);
    // A grade of the planting formula (below 0 or not a number: 0).
    void setPlantioFormulado(char nutriente, double v);
    // Whether the fertilizers tab shows the formula's grades: row mode with a
    // formulated planting product.
    bool mostraGrades() const;

    // Sources. The kind the picker offers: 2 (simple mineral) when another
    // source of the same mode is organic (kind 3), so a mode holds at most
    // one organic source; -1 (every kind) otherwise.
    qint64 tipoFonteOferecido(Modo modo, char nutriente) const;
    const std::optional<AduboSimplesApi>& fonte(Modo modo, char nutriente) const;
    void setFonte(Modo modo, char nutriente, const AduboSimplesApi& fonte);
    void cleanFonte(Modo modo, char nutriente);

    // Spacings and populations. The spacings compute the population (one
    // plant per pit; row metres per hectare × plants per metre); a typed
    // population empties the spacings.
    void setCovaEspacamento1(double metros);
    void setCovaEspacamento2(double metros);
    void setCovaPopulacao(double plantas);
    void setLinhaEspacamento(double centimetros);
    void setLinhaPlantasMetro(double plantas);
    void setLinhaPopulacao(double plantas);

    // Computes and stores the record (a new one gets its id, an edited one
    // replaces its row); answers the stored record, or none when the write
    // failed (logged; the form's record is left as it was).
    std::optional<AdubacaoCompletaApi> salvarAdubacao();
    // What keeps the form from being saved: grades shown that break the
    // grades' rule (ValueRanges::gradesFailure, a missing one counting 0).
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;

    // The texts of the numeric inputs.
    TextEditingController teorFosforoSolo;
    TextEditingController teorFosforoDesejado;
    TextEditingController teorPotassioSolo;
    TextEditingController teorPotassioDesejado;
    TextEditingController producaoEstimada;
    TextEditingController exportacaoNitrogenio;
    TextEditingController exportacaoFosforo;
    TextEditingController exportacaoPotassio;
    TextEditingController plantioPorcentoNitrogenio;
    TextEditingController plantioPorcentoFosforo;
    TextEditingController plantioPorcentoPotassio;
    TextEditingController covaEspacamento1;
    TextEditingController covaEspacamento2;
    TextEditingController covaPopulacao;
    TextEditingController linhaEspacamento;
    TextEditingController linhaPlantasMetro;
    TextEditingController linhaPopulacao;
    TextEditingController lancoPorcentoNitrogenio;
    TextEditingController lancoPorcentoFosforo;
    TextEditingController lancoPorcentoPotassio;
    TextEditingController plantioFormuladoN;
    TextEditingController plantioFormuladoP;
    TextEditingController plantioFormuladoK;

    TextEditingController& textoPorcentagem(Modo modo, char nutriente);

signals:
    void changed();
    // The controller moved to another tab (a chosen crop, an opened record,
    // the guard).
    void abaChanged(int aba);

private:
    void setAba(int aba);
    void getCulturaExportacaoTabelas();
    void preencherTextos();
    bool adubosDisponivel() const;
    void atualizaPopulacaoCova();
    void atualizaPopulacaoLinha();
    std::optional<AduboSimplesApi>& fonteDe(Modo modo, char nutriente);

    AdubacaoCompletaApi m_adubacao;
    RecordList<CulturaApi> m_culturas;
    int m_aba = abaCultura;
};
