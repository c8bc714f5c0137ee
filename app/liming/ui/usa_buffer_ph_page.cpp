/*
 * Lays out the US buffer-pH page on CalagemMetodoPage with a new UsaBufferPhController. entradas
 * adds the calibration table, target pH, buffer pH and lime fields, each wired to the controller's
 * async pickers or clear calls. Field texts come from the controller's getters, so they show what
 * the controller holds when entradas runs. resultado adds the dose line.
 */
#include "liming/ui/usa_buffer_ph_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "l10n/localizations.h"
#include "liming/ui/usa_buffer_ph_controller.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

UsaBufferPhPage::UsaBufferPhPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem, QWidget* parent)
    : CalagemMetodoPage(new UsaBufferPhController, parent), m_c(static_cast<UsaBufferPhController*>(metodoController()))
{
    setObjectName(u"usaBufferPhPage"_s);
    iniciar(std::move(analise), std::move(calagem));
}

QString UsaBufferPhPage::titulo(const AppLocalizations& texts) const { return texts.metodoUsaBuffer(); }

void UsaBufferPhPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    UsaBufferPhController* c = m_c;
    const auto umDecimal = [](std::optional<double> v) {
        return v ? std::optional<QString>(DoubleFormat::toFormatWithFixedOneDecimal(*v)) : std::nullopt;
    };
    // The table field shows the profile's label and description and has no clear action; m_profile
    // is a value, so a profile is always held.
    InputItem* tabela = campo(texts.usaBufferTabelaCalibracao(), c->profile().label, c->profile().description,
                              [this] { Async::start(m_c->setCalibrationProfile(this)); }, {});
    tabela->setObjectName(u"tabelaCalibracao"_s);
    column->addWidget(tabela);
    InputItem* alvo = campo(texts.phFinalDesejado(), umDecimal(c->phAlvo()), {}, [this] { Async::start(m_c->setpH(this)); },
                            [c] { c->deletepH(); });
    alvo->setObjectName(u"phAlvo"_s);
    column->addWidget(alvo);
    // The buffer pH shows two decimals, while the target pH shows one.
    InputItem* buffer = campo(texts.phBufferLaudo(),
                              c->phBuffer() ? std::optional<QString>(DoubleFormat::toFormatWithTwoDecimals(*c->phBuffer()))
                                            : std::nullopt,
                              {}, [this] { Async::start(m_c->setPhBuffer(this)); }, [c] { c->deletePhBuffer(); });
    buffer->setObjectName(u"phBuffer"_s);
    column->addWidget(buffer);
    InputItem* calcario = campoCalcario(texts.calcario(), c->calcario(), [this] { Async::start(m_c->setCalcario(this)); },
                                        [c] { c->deleteCalcario(); }, [this] { Async::start(m_c->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
}

void UsaBufferPhPage::resultado(QVBoxLayout* column, const AppLocalizations&)
{
    // A missing dose is shown as 0, with three decimals, in kg per hectare.
    column->addWidget(linhaDose(DoubleFormat::toFormatWithThreeDecimals(m_c->dose().value_or(0)) + u" Kg/ha"_s));
}
