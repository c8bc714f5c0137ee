/*
 * Shows the production tab of the complete fertilization: a switch row kept at the top of the
 * column, and under it a body rebuilt from the controller's record. While the record's producao
 * flag is off, the body is a single paragraph. While it is on, the body is a card with the
 * expected yield and three export blocks, each a LinhaNutriente writing its amount and unit into
 * the record through member pointers. refresh rebuilds only when the flag differs from the one
 * last built; rebuild always does.
 */
#include "fertilization/ui/producao_tab_page.h"

#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/adubacao_completa_widgets.h"
#include "fertilization/ui/linha_nutriente.h"
#include "kit/form_card.h"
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
    // Only a real change reaches the controller, so the setChecked in rebuild, which sets the
    // record's own value, causes no write.
    connect(m_switch, &SwitchApp::toggled, this, [this](bool on) {
        if (on != m_controller->adubacao().producao)
            m_controller->setAdubacaoProducao(on);
    });
    rebuild();
}

void ProducaoTabPage::refresh()
{
    // m_ligada is the flag the current body was built for; rebuilding on every refresh would also
    // reset the rows being typed in.
    if (m_controller->adubacao().producao != m_ligada)
        rebuild();
}

void ProducaoTabPage::rebuild()
{
    m_ligada = m_controller->adubacao().producao;
    // Brings the switch in line with the record before the body is replaced, including when the
    // record changed elsewhere.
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

    auto* card = new FormCard;
    card->setObjectName(u"producaoCard"_s);
    card->column()->setSpacing(10);
    card->addField(W::heading(texts.dadosParaCalculo()));
    // The four units shared by the three export blocks; the yield block gets its own list.
    const QStringList exportacao{u"kg/t"_s, u"g/t"_s, u"g/kg"_s, u"mg/kg"_s};
    using Quantia = std::optional<double> AdubacaoCompletaApi::*;
    using Unidade = QString AdubacaoCompletaApi::*;
    // One helper for the four blocks: the member pointers pick which amount and unit of the record
    // each row reads and writes, and the text controller keeps the typed text.
    const auto bloco = [&](const QString& titulo, TextEditingController* texto, Quantia quantia,
                           const QStringList& unidades, Unidade unidade, const QString& nota, const QString& nome) {
        card->addField(W::band(titulo));
        auto* l = new LinhaNutriente({QString(), [c, quantia](double v) { c->setQuantia(quantia, v); }, texto,
                                      unidades, a.*unidade,
                                      [c, unidade](const QString& u) { c->setUnidade(unidade, u); }});
        l->setObjectName(nome);
        card->addField(l);
        // A note is added only when given; the yield block passes none.
        if (!nota.isEmpty())
            card->addField(W::note(nota));
    };
    using A = AdubacaoCompletaApi;
    bloco(texts.expectativaProdutividade(), &c->producaoEstimada, &A::producaoEstimada,
          {A::kKgHa, A::kSacas60KgHa, A::kArrobasHa}, &A::unidadeProducaoEstimada, QString(), u"producaoEstimada"_s);
    bloco(texts.teoresExtraidosExportadosNitrogenio(), &c->exportacaoNitrogenio, &A::exportacaoNitrogenio, exportacao,
          &A::unidadeExportacaoNitrogenio, texts.verifiqueTabelaExtracaoExportacaoNitrogenio(),
          u"exportacaoNitrogenio"_s);
    bloco(texts.teoresExtraidosExportadosFosforo(), &c->exportacaoFosforo, &A::exportacaoFosforo, exportacao,
          &A::unidadeExportacaoFosforo, texts.verifiqueTabelaExtracaoExportacaoFosforo(), u"exportacaoFosforo"_s);
    bloco(texts.teoresExtraidosExportadosPotassio(), &c->exportacaoPotassio, &A::exportacaoPotassio, exportacao,
          &A::unidadeExportacaoPotassio, texts.verifiqueTabelaExtracaoExportacaoPotassio(), u"exportacaoPotassio"_s);
    return card;
}
