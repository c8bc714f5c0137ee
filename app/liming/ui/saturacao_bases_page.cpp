/*
 * Builds the base saturation method's page on top of CalagemMetodoPage. The constructor gives the
 * base a new SaturacaoBaseController and keeps a typed pointer to it, then calls iniciar with the
 * analysis and the saved liming. entradas lays out the desired-saturation number field and the
 * lime field, and each callback calls the controller directly. resultado adds the dose line.
 */
#include "liming/ui/saturacao_bases_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/input_number.h"
#include "l10n/localizations.h"
#include "liming/ui/saturacao_base_controller.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SaturacaoBasesPage::SaturacaoBasesPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem,
                                       QWidget* parent)
    : CalagemMetodoPage(new SaturacaoBaseController, parent),
      m_c(static_cast<SaturacaoBaseController*>(metodoController()))
{
    setObjectName(u"saturacaoBasesPage"_s);
    iniciar(std::move(analise), std::move(calagem));
}

QString SaturacaoBasesPage::titulo(const AppLocalizations& texts) const { return texts.metodoSaturacaoBases(); }

void SaturacaoBasesPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    SaturacaoBaseController* c = m_c;
    auto* v2 = new InputNumber({&c->v2Texto, texts.saturacaoDesejada(), [c](double v) { c->setV2(v); }});
    v2->setObjectName(u"v2"_s);
    column->addWidget(v2);
    InputItem* calcario = campoCalcario(texts.calcario(), c->calcario(), [this] { Async::start(m_c->setCalcario(this)); },
                                        [c] { c->deleteCalcario(); }, [this] { Async::start(m_c->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
}

void SaturacaoBasesPage::resultado(QVBoxLayout* column, const AppLocalizations&)
{
    // A dose of none is shown as 0, with two decimals, followed by kg per hectare.
    column->addWidget(linhaDose(DoubleFormat::toFormatWithTwoDecimals(m_c->dose().value_or(0)) + u" Kg/ha"_s));
}
