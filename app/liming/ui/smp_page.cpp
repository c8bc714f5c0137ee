/*
 * Lays out the SMP method's page, with a new SmpController handed to CalagemMetodoPage and kept
 * typed as m_smp. entradas adds the SMP index, desired pH and lime fields; their callbacks start
 * the controller's async pickers or clear its values. acoes adds an app-bar help button that opens
 * an info modal, and resultado adds the dose line.
 */
#include "liming/ui/smp_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/modal_info.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/smp_controller.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SmpPage::SmpPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem, QWidget* parent)
    : CalagemMetodoPage(new SmpController, parent), m_smp(static_cast<SmpController*>(metodoController()))
{
    setObjectName(u"smpPage"_s);
    iniciar(std::move(analise), std::move(calagem));
}

QString SmpPage::titulo(const AppLocalizations& texts) const { return texts.metodoSMP(); }

void SmpPage::acoes(AppBarApp* appBar)
{
    QToolButton* ajuda = appBar->addAction(MaterialIcon::help, t().smpAjudaTitulo(), [this] {
        modalInfo(this, t().smpAjudaTexto(), t().smpAjudaTitulo(), Style::accentDark);
    });
    ajuda->setObjectName(u"smpAjuda"_s);
}

void SmpPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    SmpController* c = m_smp;
    // Turns a value into one-decimal text for the field; none stays none.
    const auto umDecimal = [](std::optional<double> v) {
        return v ? std::optional<QString>(DoubleFormat::toFormatWithFixedOneDecimal(*v)) : std::nullopt;
    };
    // The index shows two decimals and gets an asterisk after its label, while the desired pH
    // keeps one decimal.
    InputItem* indice = campo(texts.indiceSmp() + u" *"_s, c->indiceSmp() ? std::optional<QString>(DoubleFormat::toFormatWithTwoDecimals(*c->indiceSmp())) : std::nullopt, {},
                              [this] { Async::start(m_smp->setIndiceSmp(this)); }, [c] { c->deleteIndiceSmp(); });
    indice->setObjectName(u"indiceSmp"_s);
    column->addWidget(indice);
    InputItem* ph = campo(texts.phFinalDesejado(), umDecimal(c->phDesejado()), {},
                          [this] { Async::start(m_smp->setpH(this)); }, [c] { c->deletepH(); });
    ph->setObjectName(u"phDesejado"_s);
    column->addWidget(ph);
    InputItem* calcario = campoCalcario(texts.calcario(), c->calcario(), [this] { Async::start(m_smp->setCalcario(this)); },
                                        [c] { c->deleteCalcario(); }, [this] { Async::start(m_smp->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
}

void SmpPage::resultado(QVBoxLayout* column, const AppLocalizations&)
{
    // A missing dose is shown as 0. This page uses three decimals, where the base saturation page
    // uses two.
    column->addWidget(linhaDose(DoubleFormat::toFormatWithThreeDecimals(m_smp->dose().value_or(0)) + u" Kg/ha"_s));
}
