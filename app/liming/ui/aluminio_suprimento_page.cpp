/*
 * Builds the page for aluminium neutralisation with Ca and Mg supply on top of the shared method
 * page. The base owns the controller. This page lays out the lime and crop inputs and, once there
 * is a dose, the dose line plus the crop's Ca+Mg requirement and tolerated Al saturation. Every
 * field reads its value from the controller at each render, and every tap hands the work back to
 * the controller.
 */
#include "liming/ui/aluminio_suprimento_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/aluminio_suprimento_controller.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AluminioSuprimentoPage::AluminioSuprimentoPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem,
                                               QWidget* parent)
    : CalagemMetodoPage(new AluminioSuprimentoController, parent),
      m_c(static_cast<AluminioSuprimentoController*>(metodoController()))
{
    setObjectName(u"aluminioSuprimentoPage"_s);
    // iniciar comes last because it renders the inputs and then lets the controller restore a
    // saved record, so m_c must already be set.
    iniciar(std::move(analise), std::move(calagem));
}

QString AluminioSuprimentoPage::titulo(const AppLocalizations& texts) const
{
    return texts.metodoNeutralizacaoAluminio();
}

void AluminioSuprimentoPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    AluminioSuprimentoController* c = m_c;
    InputItem* calcario = campoCalcario(texts.calcario(), c->calcario(), [this] { Async::start(m_c->setCalcario(this)); },
                                        [c] { c->deleteCalcario(); }, [this] { Async::start(m_c->cadastraCalcario(this)); });
    calcario->setObjectName(u"calcario"_s);
    column->addWidget(calcario);
    // The crop field shows only the crop's name, and campo turns an empty name into no value. It
    // offers no add action, unlike the lime.
    InputItem* cultura = campo(texts.cultura() + u" *"_s, c->nomeCultura(), {},
                               [this] { Async::start(m_c->setCultura(this)); }, [c] { c->deleteCultura(); });
    cultura->setObjectName(u"cultura"_s);
    column->addWidget(cultura);
}

void AluminioSuprimentoPage::resultado(QVBoxLayout* column, const AppLocalizations& texts)
{
    column->addWidget(linhaDose(DoubleFormat::toFormatWithTwoDecimals(m_c->dose().value_or(0)) + u" Kg/ha"_s));
    // A missing requirement, like a missing dose, shows as a zero with two decimals rather than
    // blank.
    const QString exigencia = DoubleFormat::toFormatWithTwoDecimals(m_c->exigencia().value_or(0));
    // The label is rich text for the superscript charges, so only the translated pieces are
    // HTML-escaped; the markup and the number are not.
    QLabel* linhaExigencia = texto(texts.exigenciaDeCa().toHtmlEscaped() + u"<sup>2+</sup> + Mg<sup>2+</sup> "_s +
                                       texts.daCultura().toHtmlEscaped() + u": "_s + exigencia,
                                   Style::accentDark);
    linhaExigencia->setObjectName(u"exigenciaCultura"_s);
    linhaExigencia->setTextFormat(Qt::RichText);
    column->addWidget(linhaExigencia);
    QLabel* saturacao = texto(texts.saturacaoAlTolerada() + u": "_s +
                                  DoubleFormat::toFormatWithTwoDecimals(m_c->saturacaoTolerada().value_or(0)) + u"%"_s,
                              Style::accentDark);
    saturacao->setObjectName(u"saturacaoTolerada"_s);
    column->addWidget(saturacao);
}
