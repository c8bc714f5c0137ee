/*
 * Builds the Acre Ca-Mg page on top of CalagemMetodoPage: the base receives the controller and
 * fills the page through the overridden entradas and resultado. This page keeps a typed pointer to
 * that same controller. The lime field sends choose, register and delete to the controller, and
 * the first two run as asynchronous tasks.
 */
#include "liming/ui/acre_ca_mg_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/acre_ca_mg_controller.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AcreCaMgPage::AcreCaMgPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem, QWidget* parent)
    : CalagemMetodoPage(new AcreCaMgController, parent), m_c(static_cast<AcreCaMgController*>(metodoController()))
{
    setObjectName(u"acreCaMgPage"_s);
    // iniciar runs only after m_c is set, so whatever it builds through the overrides can use it.
    iniciar(std::move(analise), std::move(calagem));
}

QString AcreCaMgPage::titulo(const AppLocalizations& texts) const { return texts.metodoAcreCaMg(); }

void AcreCaMgPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    AcreCaMgController* c = m_c;
    column->addWidget(texto(texts.metodoAcreCaMgInfo(), Style::accent, 13));
    // Choose and register capture this and go through m_c; delete captures the controller pointer
    // directly.
    InputItem* calcario = campoCalcario(texts.calcarioDolomitico(), c->calcario(),
                                        [this] { Async::start(m_c->setCalcario(this)); }, [c] { c->deleteCalcario(); },
                                        [this] { Async::start(m_c->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
}

QString AcreCaMgPage::mensagemResultado(const AppLocalizations& texts) const
{
    return texts.metodoAcreCaMgMensagemResultado();
}

void AcreCaMgPage::resultado(QVBoxLayout* column, const AppLocalizations& texts)
{
    QLabel* teores = texto(texts.metodoAcreCaMgTeoresResultado(DoubleFormat::toFormatWithTwoDecimals(m_c->ca()),
                                                                DoubleFormat::toFormatWithTwoDecimals(m_c->mg())),
                           Style::textBody, 13);
    teores->setObjectName(u"teoresAnalise"_s);
    column->addWidget(teores);
    // With no dose yet the line shows 0 with two decimals.
    column->addWidget(linhaDose(DoubleFormat::toFormatWithTwoDecimals(m_c->dose().value_or(0)) + u" Kg/ha"_s));
}
