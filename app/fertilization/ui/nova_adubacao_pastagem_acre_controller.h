#pragma once

#include "common/text_editing_controller.h"
#include "fertilization/adubacao_pastagem_acre_api.h"
#include "fertilization/adubacao_pastagem_acre_entrada.h"
#include "fertilization/adubacao_pastagem_acre_resultado.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The pasture fertilization form's controller. Every change of an input
// clears the result, so a result on screen always belongs to the inputs
// shown; a dismissed picker changes nothing. Saving keeps the row and its
// creation time across saves; the page stays open.
class NovaAdubacaoPastagemAcreController : public QObject {
    Q_OBJECT
public:
    explicit NovaAdubacaoPastagemAcreController(QObject* parent = nullptr);

    // Restores a saved record with its stored result (nothing when empty). The
    // stored N dose passes the rule of a typed one (setDoseN); when that changes
    // it, the stored result, made with another dose, is not shown.
    void initController(std::optional<AdubacaoPastagemAcreApi> adubacao);

    const AdubacaoPastagemAcreEntrada& entrada() const { return m_entrada; }
    const std::optional<AdubacaoPastagemAcreApi>& adubacao() const { return m_adubacao; }
    std::optional<qint64> id() const { return m_id; }
    bool calculado() const { return m_resultado.has_value(); }
    const std::optional<AdubacaoPastagemAcreResultado>& resultado() const { return m_resultado; }
    // A reopened record whose stored doses cannot be shown (one below 0).
    bool resultadoNaoCalculavel() const { return m_naoCalculavel; }
    bool ocupado() const { return m_ocupado; }

    TextEditingController premText;
    TextEditingController argilaText;
    TextEditingController nText{QStringLiteral("0")};

    // The pickers; each choice goes to the setter below it.
    QCoro::Task<> setAnaliseSolo(QWidget* page);
    void setAnalise(const AnaliseApi& analise);
    void deleteAnaliseSolo();
    QCoro::Task<> selectFase(QWidget* page);
    void setRenovacao(bool renovacao);
    QCoro::Task<> selectTipoPasto(QWidget* page);
    void setPastoConsorciado(bool consorciado);
    QCoro::Task<> selectCriterio(QWidget* page);
    void setUsarPrem(bool usarPrem);
    QCoro::Task<> setFonte(QWidget* page, char nutriente); // 'N', 'P' or 'K'
    void setFonte(char nutriente, const AduboSimplesApi& fonte);
    void deleteFonte(char nutriente);

    // Typed numbers: the N dose follows the phase's rules.
    void setDoseN(double value);
    void setPrem(double value);
    void setTeorArgila(double value);

    // Computes the result; the key of the refusal otherwise (nothing changes then).
    std::optional<AppLocalizations::Key> calcular();
    // The same with the refusal shown as a warning; true with a result.
    bool calcular(QWidget* page);

    // Saves the shown result; true when written. Nothing without an analysis
    // and a result.
    QCoro::Task<bool> salvar(QWidget* page);
    // Writes the report of the shown result and opens it (desktop), or shows
    // its preview.
    QCoro::Task<> gerarPdf(QWidget* page);

signals:
    // Anything shown may have changed (a picker's choice, a reopened record).
    void changed();
    // Only the result (shown or cleared) or the busy flag changed: a typed
    // number keeps its field.
    void resultadoChanged();

private:
    void limparResultado()
    {
        m_resultado.reset();
        m_naoCalculavel = false;
    }
    void preencherTeorArgilaPelaAnalise();
    void reescreverDoseN();
    AdubacaoPastagemAcreApi registroParaSalvar() const;

    AdubacaoPastagemAcreEntrada m_entrada;
    std::optional<AdubacaoPastagemAcreApi> m_adubacao;
    std::optional<qint64> m_id;
    QDateTime m_dataCriacao;
    std::optional<AdubacaoPastagemAcreResultado> m_resultado;
    bool m_naoCalculavel = false;
    bool m_ocupado = false;
};
