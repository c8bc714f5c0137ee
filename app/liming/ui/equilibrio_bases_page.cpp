/*
 * Builds the base-balance liming page on top of CalagemMetodoPage. The constructor hands the base
 * a new EquilibrioBaseController and keeps a typed pointer to it, then loads the given analysis
 * and liming record through iniciar. The three overrides supply the page's title, its inputs and
 * its result. The inputs are two lime pickers, a potassium-source picker and a row of three target
 * shares that edit the controller's own text fields. The result lists one card per dose above
 * zero, with a thin divider between neighbouring cards.
 */
#include "liming/ui/equilibrio_bases_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/input_number.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/card_resultado.h"
#include "liming/ui/equilibrio_base_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EquilibrioBasesPage::EquilibrioBasesPage(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem,
                                         QWidget* parent)
    : CalagemMetodoPage(new EquilibrioBaseController, parent),
      m_c(static_cast<EquilibrioBaseController*>(metodoController()))
{
    setObjectName(u"equilibrioBasesPage"_s);
    // Runs after m_c is initialised, so anything iniciar reaches through the overrides already has
    // the controller.
    iniciar(std::move(analise), std::move(calagem));
}

QString EquilibrioBasesPage::titulo(const AppLocalizations& texts) const
{
    // One line where the app bar has room for one: "Método Equilíbrio de Bases".
    return texts.metodo() + u" "_s + texts.metodoEquilibrioBases();
}

void EquilibrioBasesPage::entradas(QVBoxLayout* column, const AppLocalizations& texts)
{
    // Copied to a local so the clear lambdas can capture the pointer by value. The pick and
    // register lambdas capture this and pass the page to the controller's coroutines.
    EquilibrioBaseController* c = m_c;
    InputItem* calcitico = campoCalcario(
        texts.calcarioCalcitico(), c->calcarioCalcitico(), [this] { Async::start(m_c->setCalcarioCalcitico(this)); },
        [c] { c->deleteCalcarioCalcitico(); }, [this] { Async::start(m_c->cadastraCalcarioCalcitico(this)); }, true);
    calcitico->setObjectName(u"calcarioCalcitico"_s);
    column->addWidget(calcitico);
    InputItem* dolomitico = campoCalcario(
        texts.calcarioDolomitico(), c->calcarioDolomitico(), [this] { Async::start(m_c->setCalcarioDolomitico(this)); },
        [c] { c->deleteCalcarioDolomitico(); }, [this] { Async::start(m_c->cadastraCalcarioDolomitico(this)); }, true);
    dolomitico->setObjectName(u"calcarioDolomitico"_s);
    column->addWidget(dolomitico);
    // The hint is set only when a source is chosen and it carries a K content. Otherwise the field
    // shows no hint.
    const std::optional<AduboSimplesApi>& fonte = c->fontePotassio();
    std::optional<QString> dicaFonte;
    if (fonte && fonte->teorK)
        dicaFonte = DoubleFormat::toFormatWithTwoDecimals(*fonte->teorK) + u"% K20"_s;
    // The trailing " *" marks the source as required. The value shown is the source's name, or
    // none when no source is chosen.
    InputItem* potassio = campo(texts.fonteDePotassio() + u" *"_s, fonte ? std::optional<QString>(fonte->nome) : std::nullopt,
                                dicaFonte, [this] { Async::start(m_c->setFontePotassio(this)); },
                                [c] { c->deleteFontePotassio(); }, [this] { Async::start(m_c->cadastraFontePotassio(this)); });
    potassio->setObjectName(u"fontePotassio"_s);
    column->addWidget(potassio);

    QLabel* participacoes = texto(texts.equilibrioParticipacoesDesejadas(), Style::accent, 14, QFont::DemiBold);
    column->addSpacing(8);
    column->addWidget(participacoes);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(12);
    // Captures linha by reference, and each input gets stretch 1, so the three shares split the
    // row equally.
    const auto share = [&](TextEditingController* text, const QString& label, const QString& name,
                           std::function<void(double)> set) {
        auto* in = new InputNumber({text, label, std::move(set)});
        in->setObjectName(name);
        linha->addWidget(in, 1);
    };
    // The texts are the controller's members, so each input edits the controller's text, and a
    // typed number goes to setCa, setMg or setK.
    share(&c->caTexto, texts.equilibrioParticipacaoCa(), u"participacaoCa"_s, [c](double v) { c->setCa(v); });
    share(&c->mgTexto, texts.equilibrioParticipacaoMg(), u"participacaoMg"_s, [c](double v) { c->setMg(v); });
    share(&c->kTexto, texts.equilibrioParticipacaoK(), u"participacaoK"_s, [c](double v) { c->setK(v); });
    column->addLayout(linha);
}

void EquilibrioBasesPage::resultado(QVBoxLayout* column, const AppLocalizations& texts)
{
    EquilibrioBaseController* c = m_c;
    struct Item {
        std::optional<double> dose;
        QString titulo;
    };
    const std::optional<AduboSimplesApi>& fonte = c->fontePotassio();
    // A blank or whitespace-only source name falls back to the generic "potassium source" caption.
    const QString nomeFonte = fonte && !fonte->nome.trimmed().isEmpty() ? fonte->nome : texts.fonteDePotassio();
    const QList<Item> itens = {{c->doseCalcitico(), texts.calcarioCalcitico()},
                               {c->doseDolomitico(), texts.calcarioDolomitico()},
                               {c->dosePotassio(), nomeFonte}};
    bool primeiro = true;
    for (const Item& item : itens) {
        // Skips empty, zero and negative doses; a NaN dose is skipped too, because !(NaN > 0) is
        // true.
        if (!item.dose || !(*item.dose > 0))
            continue;
        // The divider goes only between cards. For example, doses of 0, 2.5 and 1.2 give the
        // dolomitic card, a divider, then the potassium card.
        if (!primeiro) {
            auto* divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
            column->addWidget(divider);
        }
        primeiro = false;
        column->addWidget(new CardResultado(*item.dose, item.titulo));
    }
}
