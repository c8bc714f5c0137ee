/*
 * Lays out the exchangeable aluminium method's page. It has one lime field whose taps pick, clear
 * or register a lime through the controller, and a result that is the dose alone in kg/ha.
 */
#include "liming/ui/aluminio_trocavel_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "l10n/localizations.h"
#include "liming/ui/aluminio_trocavel_controller.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AluminioTrocavelPage::AluminioTrocavelPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem,
                                           QWidget* parent)
    : CalagemMetodoPage(new AluminioTrocavelController, parent),
      m_c(static_cast<AluminioTrocavelController*>(metodoController()))
{
    setObjectName(u"aluminioTrocavelPage"_s);
    iniciar(std::move(analise), std::move(calagem));
}

QString AluminioTrocavelPage::titulo(const AppLocalizations& texts) const { return texts.metodoAluminioTrocavel(); }

void AluminioTrocavelPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    AluminioTrocavelController* c = m_c;
    // Pick and register capture the page and reach the controller through m_c, because their
    // coroutines are given the page; clear needs only the controller.
    InputItem* calcario = campoCalcario(texts.calcario(), c->calcario(), [this] { Async::start(m_c->setCalcario(this)); },
                                        [c] { c->deleteCalcario(); }, [this] { Async::start(m_c->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
}

void AluminioTrocavelPage::resultado(QVBoxLayout* column, const AppLocalizations&)
{
    // A missing dose shows as zero, and this result needs no translated text.
    column->addWidget(linhaDose(DoubleFormat::toFormatWithTwoDecimals(m_c->dose().value_or(0)) + u" kg/ha"_s));
}
