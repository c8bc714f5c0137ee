#pragma once

#include "fertilization/adubacao_api.h"
#include "l10n/localizations.h"

#include <optional>
#include <variant>

// The rules of the simplified fertilization form, apart from its widgets:
// what each choice clears, which inputs show, when saving is offered, the
// checks of a chosen analysis and of the extractors, and the save itself.
// It edits its own copy of the record: the opener's record changes only
// through the saved record the form hands back.
class NovaAdubacaoEdicao {
public:
    // A new record (fresh uuid, complements 0) or a copy of one to edit.
    explicit NovaAdubacaoEdicao(std::optional<AdubacaoApi> adubacao = std::nullopt);

    const AdubacaoApi& adubacao() const { return m_adubacao; }

    void setTipoAdubacao(const std::optional<TipoAdubacaoApi>& tipo);
    // The analysis is taken only with its P and K values; otherwise the
    // message (P first) and the previous analysis stays.
    std::optional<AppLocalizations::Key> setAnaliseSolo(const AnaliseApi& analise);
    void deleteAnaliseSolo() { m_adubacao.analise.reset(); }
    void setGrupoTabelaInterpretacao(const std::optional<GrupoTabelaInterpretacaoApi>& grupo);
    void setTabelaInterpretacao(const std::optional<CulturaTabelaInterpretacaoApi>& tabela)
    {
        m_adubacao.culturaTabelaInterpretacao = tabela;
    }
    void setCulturaExportacao(const std::optional<CulturaExportacaoApi>& e) { m_adubacao.culturaExportacao = e; }
    void setProdEstimada(std::optional<double> producao) { m_adubacao.producaoEstimada = producao; }
    void setTipoAdubo(const std::optional<TipoAduboApi>& tipo);
    void setAduboFonteN(const std::optional<AduboSimplesApi>& a) { m_adubacao.aduboFonteN = a; }
    void setAduboFonteP(const std::optional<AduboSimplesApi>& a) { m_adubacao.aduboFonteP = a; }
    void setAduboFonteK(const std::optional<AduboSimplesApi>& a) { m_adubacao.aduboFonteK = a; }

    // The inputs the form shows.
    bool mostraCorrecao() const;    // analysis, group, crop table
    bool mostraExportacao() const;  // crop export
    bool mostraProducao() const;    // expected yield
    bool mostraTipoAdubo() const;
    bool mostraFontes() const;      // P and K sources
    bool mostraFonteN() const;

    bool podeSalvarCorrecao() const;
    bool podeSalvarManutencao() const;

    enum class Falha { calculo, gravacao };
    // Checks the extractors (K, then P) of a correction, computes and inserts;
    // answers the saved record, or the message of the check, or a failure of
    // the calculation or the write (nothing stored then).
    std::variant<AdubacaoApi, AppLocalizations::Key, Falha> salvar();

private:
    AdubacaoApi m_adubacao;
};
