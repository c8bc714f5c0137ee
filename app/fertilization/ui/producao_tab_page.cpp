#include "fertilization/ui/producao_tab_page.h"

#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/adubacao_completa_widgets.h"
#include "fertilization/ui/linha_nutriente.h"
#include "kit/raised_card.h"
#include "kit/switch_app.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace W = AdubacaoCompletaWidgets;

ProducaoTabPage::ProducaoTabPage(NovaAdubacaoCompletaController* controller, QWidget* parent)
    : QScrollArea(parent), m_controller(controller)
{
    setObjectName(u"producaoTabPage"_s);
    m_column = W::column(this);
    m_switch = new SwitchApp;
    m_switchRow = W::switchRow(m_switch, t().realizarAdubacaoDeProducao());
    m_column->insertWidget(0, m_switchRow);
    connect(m_switch, &SwitchApp::toggled, this, [this](bool on) {
        if (on != m_controller->adubacao().producao)
            m_controller->setAdubacaoProducao(on);
    });
    rebuild();
}

void ProducaoTabPage::refresh()
{
    if (m_controller->adubacao().producao != m_ligada)
        rebuild();
}

void ProducaoTabPage::rebuild()
{
    m_ligada = m_controller->adubacao().producao;
    m_switch->setChecked(m_ligada);
    W::setSwitchText(m_switchRow, t().realizarAdubacaoDeProducao());
    W::replaceBody(m_column, m_body, buildBody());
}

QWidget* ProducaoTabPage::buildBody()
{
    NovaAdubacaoCompletaController* c = m_controller;
    const AdubacaoCompletaApi& a = c->adubacao();
    const AppLocalizations& texts = t();
    if (!a.producao)
        return W::paragraph(texts.textoAdubacaoManutencao());

    auto* card = new RaisedCard;
    card->setObjectName(u"producaoCard"_s);
    card->column()->setSpacing(10);
    card->add(W::heading(texts.dadosParaCalculo()));
    const QStringList exportacao{u"kg/t"_s, u"g/t"_s, u"g/kg"_s, u"mg/kg"_s};
    const auto bloco = [&](const QString& titulo, TextEditingController* texto, std::function<void(double)> setter,
                           const QStringList& unidades, const QString& unidade,
                           std::function<void(const QString&)> setUnidade, const QString& nota, const QString& nome) {
        card->add(W::band(titulo));
        auto* l = new LinhaNutriente({QString(), std::move(setter), texto, unidades, unidade, std::move(setUnidade)});
        l->setObjectName(nome);
        card->add(l);
        if (!nota.isEmpty())
            card->add(W::note(nota));
    };
    bloco(texts.expectativaProdutividade(), &c->producaoEstimada, [c](double v) { c->setExpectativaProdutividade(v); },
          {AdubacaoCompletaApi::kKgHa, AdubacaoCompletaApi::kSacas60KgHa, AdubacaoCompletaApi::kArrobasHa},
          a.unidadeProducaoEstimada, [c](const QString& u) { c->setUnidadeProducaoEstimada(u); }, QString(),
          u"producaoEstimada"_s);
    bloco(texts.teoresExtraidosExportadosNitrogenio(), &c->exportacaoNitrogenio,
          [c](double v) { c->setExportacaoNitrogenio(v); }, exportacao, a.unidadeExportacaoNitrogenio,
          [c](const QString& u) { c->setUnidadeExportacaoNitrogenio(u); },
          texts.verifiqueTabelaExtracaoExportacaoNitrogenio(), u"exportacaoNitrogenio"_s);
    bloco(texts.teoresExtraidosExportadosFosforo(), &c->exportacaoFosforo, [c](double v) { c->setExportacaoFosforo(v); },
          exportacao, a.unidadeExportacaoFosforo, [c](const QString& u) { c->setUnidadeExportacaoFosforo(u); },
          texts.verifiqueTabelaExtracaoExportacaoFosforo(), u"exportacaoFosforo"_s);
    bloco(texts.teoresExtraidosExportadosPotassio(), &c->exportacaoPotassio,
          [c](double v) { c->setExportacaoPotassio(v); }, exportacao, a.unidadeExportacaoPotassio,
          [c](const QString& u) { c->setUnidadeExportacaoPotassio(u); },
          texts.verifiqueTabelaExtracaoExportacaoPotassio(), u"exportacaoPotassio"_s);
    return card;
}
