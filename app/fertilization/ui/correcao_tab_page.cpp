/*
 * Drives the correction tab from the controller's record. A switch row stays at the top of the
 * column. Below it, the body is either a paragraph on what the correction does or, while correcao
 * is on, a card with the optional soil analysis and the P and K content lines. refresh rebuilds
 * the body only when chave changes, which happens when the switch or the chosen analysis changes.
 * Other refreshes leave the inputs being typed in untouched. Choosing an analysis opens a picker
 * as a coroutine and hands the choice to the controller.
 */
#include "fertilization/ui/correcao_tab_page.h"

#include "common/async.h"
#include "farm/select_repository_farm.h"
#include "db/ui/select_picker.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/adubacao_completa_widgets.h"
#include "fertilization/ui/linha_nutriente.h"
#include "kit/input_item.h"
#include "kit/form_card.h"
#include "kit/switch_app.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace W = AdubacaoCompletaWidgets;

CorrecaoTabPage::CorrecaoTabPage(NovaAdubacaoCompletaController* controller, QWidget* parent)
    : QScrollArea(parent), m_controller(controller)
{
    setObjectName(u"correcaoTabPage"_s);
    m_column = W::column(this);
    m_switch = new SwitchApp;
    m_switchRow = W::switchRow(m_switch, t().realizarAdubacaoDeCorrecao());
    // Index 0 keeps the switch row above whatever body replaceBody puts in the column.
    m_column->insertWidget(0, m_switchRow);
    connect(m_switch, &SwitchApp::toggled, this, [this](bool on) {
        // rebuild's setChecked can also emit toggled. The controller is told only when the value
        // really differs from the record, so that echo causes no second update.
        if (on != m_controller->adubacao().correcao)
            m_controller->setAdubacaoCorrecao(on);
    });
    rebuild();
}

QString CorrecaoTabPage::chave() const
{
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    // The analysis part joins its id (-1 when unsaved) with its uuid, so moving to another
    // analysis, saved or not, changes the key. No analysis gives "-". For example, correction on
    // with analysis 7 gives "1|7" followed by that analysis's uuid.
    const QString analise = a.analiseSolo ? QString::number(a.analiseSolo->id.value_or(-1)) + a.analiseSolo->uuid : u"-"_s;
    return (a.correcao ? u"1|"_s : u"0|"_s) + analise;
}

void CorrecaoTabPage::refresh()
{
    if (chave() != m_chave)
        rebuild();
}

void CorrecaoTabPage::rebuild()
{
    m_chave = chave();
    // The switch is brought in line with the record first. The toggled handler ignores this echo
    // because the value already matches.
    m_switch->setChecked(m_controller->adubacao().correcao);
    // The switch text is set again, so a language change shows after a rebuild.
    W::setSwitchText(m_switchRow, t().realizarAdubacaoDeCorrecao());
    W::replaceBody(m_column, m_body, buildBody());
}

QWidget* CorrecaoTabPage::buildBody()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    // With the correction off, only the explanatory paragraph is shown and none of the inputs.
    if (!a.correcao)
        return W::paragraph(texts.textoAdubacaoCorretiva());

    auto* card = new FormCard;
    card->setObjectName(u"correcaoCard"_s);
    card->column()->setSpacing(10);
    card->addField(W::heading(texts.dadosParaCalculo()));
    InputItem::Args analise;
    analise.label = texts.gessagemAnaliseSoloOpcional();
    if (a.analiseSolo) {
        analise.value = a.analiseSolo->getTitle();
        analise.subtitle = a.analiseSolo->getDescricao();
    }
    // The tap starts the picker coroutine without waiting for it. Clearing the analysis goes
    // through the controller, which changes chave, so the next refresh rebuilds the body.
    analise.onTap = [this] { Async::start(escolherAnalise()); };
    analise.onClear = [c] { c->deleteAnaliseSolo(); };
    auto* item = new InputItem(std::move(analise));
    item->setObjectName(u"analiseSolo"_s);
    card->addField(item);

    // Phosphorus lists mg/dm3 first and potassium lists cmolc first. Each selector starts on the
    // unit stored in the record field named by its member pointer.
    const QStringList fosforo{Nutriente::kMgDm3, Nutriente::kCmolc};
    const QStringList potassio{Nutriente::kCmolc, Nutriente::kMgDm3};
    using Quantia = std::optional<double> AdubacaoCompletaApi::*;
    using Unidade = QString AdubacaoCompletaApi::*;
    // Each line is bound to two member pointers, one for the amount and one for its unit. The
    // callbacks capture the controller and these pointers, so setQuantia and setUnidade write to
    // the matching field of the record.
    const auto linha = [&](const QString& label, TextEditingController* texto, Quantia quantia,
                           const QStringList& unidades, Unidade unidade, const QString& nome) {
        auto* l = new LinhaNutriente({label, [c, quantia](double v) { c->setQuantia(quantia, v); }, texto, unidades,
                                      a.*unidade, [c, unidade](const QString& u) { c->setUnidade(unidade, u); }});
        l->setObjectName(nome);
        card->addField(l);
    };
    using A = AdubacaoCompletaApi;
    card->addField(W::band(texts.teoresDeFosforo()));
    linha(texts.noSolo(), &c->teorFosforoSolo, &A::teorFosforoSolo, fosforo, &A::unidadeFosforoSolo, u"fosforoSolo"_s);
    linha(texts.adubacaoResultadoDesejado(), &c->teorFosforoDesejado, &A::teorFosforoDesejado, fosforo,
          &A::unidadeFosforoDesejado, u"fosforoDesejado"_s);
    card->addField(W::note(texts.verifiqueTeorDeFosforoNaAnaliseDeSolo()));
    card->addField(W::note(texts.verifiqueTeorDesejadoDeFosforoParaCultura()));

    card->addField(W::band(texts.teoresDePotassio()));
    linha(texts.noSolo(), &c->teorPotassioSolo, &A::teorPotassioSolo, potassio, &A::unidadePotassioSolo,
          u"potassioSolo"_s);
    linha(texts.adubacaoResultadoDesejado(), &c->teorPotassioDesejado, &A::teorPotassioDesejado, potassio,
          &A::unidadePotassioDesejado, u"potassioDesejado"_s);
    card->addField(W::note(texts.verifiqueTeorDePotassioNaAnaliseSolo()));
    card->addField(W::note(texts.verifiqueOTeorDesejadoDePotassioParaACultura()));
    return card;
}

QCoro::Task<> CorrecaoTabPage::escolherAnalise()
{
    // The page can be destroyed while the picker is open. self then turns null and the choice is
    // dropped.
    QPointer<CorrecaoTabPage> self(this);
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    // The present analysis id, or none, goes to the list query for the picker.
    const std::optional<qint64> atual = a.analiseSolo ? a.analiseSolo->id : std::nullopt;
    PickerList<AnaliseApi> lista = SelectRepository::selectAnaliseSoloAdubacao(atual);
    QWidget* context = this;
    PickerInsert semInsercao;
    const std::optional<AnaliseApi> escolhida = co_await pickOne(context, std::move(lista), std::move(semInsercao));
    // A cancelled picker yields no value and leaves the record as it was.
    if (!self || !escolhida)
        co_return;
    m_controller->setAnaliseSolo(*escolhida);
}
