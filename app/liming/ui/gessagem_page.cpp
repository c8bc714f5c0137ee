/*
 * Builds the gypsum input form around a GessagemController seeded with the given record, or with a
 * new one. A choice in the controller emits changed and rebuilds the whole card; a typed value
 * only re-checks whether "Calcular" is shown. Language changes also rebuild the card. The method
 * picker is always shown. The optional analysis, a notice and the method's own number inputs
 * appear only after a method is chosen, and "Calcular" runs the controller's calcular.
 */
#include "liming/ui/gessagem_page.h"

#include "common/async.h"
#include "kit/app_bar_app.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"
#include "liming/ui/gessagem_controller.h"

#include <QLabel>

using namespace Qt::StringLiterals;

GessagemPage::GessagemPage(std::optional<GessagemApi> gessagem, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new GessagemController(this))
{
    setObjectName(u"gessagemPage"_s);
    setAppBar(new AppBarApp);
    // Seeded before watch starts, so the record state the watcher reads already holds the loaded
    // or new record.
    m_controller->initController(gessagem);
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->gessagem().toMap()); });
    // changed rebuilds everything, while calcularChanged only toggles the button, so a field being
    // typed in is not replaced.
    connect(m_controller, &GessagemController::changed, this, &GessagemPage::render);
    connect(m_controller, &GessagemController::calcularChanged, this, &GessagemPage::updateCalcular);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &GessagemPage::render);
    render();
}

void GessagemPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    // The title is the same for a new record and an existing one.
    appBar()->setTitle(texts->gessagemNovaTitulo());
    GessagemController* c = m_controller;
    const GessagemApi& g = c->gessagem();

    // Each render creates a new card; its button starts calcular on this page.
    auto* card = new FormCard(texts->dadosParaCalculo(), [this] { Async::start(m_controller->calcular(this)); });
    // An empty text counts as no value, so the field shows as unset.
    const auto valor = [](const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    auto* metodo = new InputItem({texts->relatorioMetodo(), g.metodo ? valor(g.metodo->nome) : std::nullopt,
                                  g.metodo ? valor(g.metodo->referencia) : std::nullopt,
                                  [this] { Async::start(m_controller->setMetodoGessagem(this)); },
                                  [c] { c->cleanMetodoGessagem(); }, {}});
    metodo->setObjectName(u"gessagemMetodo"_s);
    card->addField(metodo);

    // Without a method, only the method picker is shown.
    if (g.metodo) {
        auto* analise = new InputItem({texts->gessagemAnaliseSoloOpcional(),
                                       g.analise ? valor(g.analise->getTitle()) : std::nullopt,
                                       g.analise ? valor(g.analise->getDescricao()) : std::nullopt,
                                       [this] { Async::start(m_controller->setAnaliseSolo(this)); },
                                       [c] { c->cleanAnaliseSolo(); }, {}});
        analise->setObjectName(u"gessagemAnalise"_s);
        card->addField(analise);
        auto* aviso = new QLabel(texts->gessagemAnaliseCamadaAviso());
        aviso->setObjectName(u"gessagemAnaliseAviso"_s);
        aviso->setWordWrap(true);
        aviso->setTextFormat(Qt::PlainText);
        aviso->setFont(KitMetrics::font(12));
        aviso->setStyleSheet(Style::textColorCss(Style::textMuted));
        card->addField(aviso);

        // Captures card by reference; each input edits the controller's own text field and reports
        // numbers to the given setter.
        const auto numero = [&](const char* nome, TextEditingController* field, const QString& label,
                                std::function<void(double)> onChanged) {
            auto* input = new InputNumber({field, label, std::move(onChanged)});
            input->setObjectName(QString::fromLatin1(nome));
            card->addField(input);
        };
        // Must stay in step with the controller's method split in validaCalcular and
        // entradasDoMetodo.
        switch (g.metodo->idMetodoGessagem) {
        case 1:
        case 2:
            numero("gessagemTeorArgila", &c->teorArgila, texts->gessagemTeorArgila(),
                   [c](double v) { c->setTeorArgila(v); });
            break;
        case 3:
            numero("gessagemV1", &c->v1, texts->gessagemV1(), [c](double v) { c->setV1(v); });
            numero("gessagemV2", &c->v2, texts->gessagemV2(), [c](double v) { c->setV2(v); });
            numero("gessagemCtc", &c->ctc, texts->gessagemCtc(), [c](double v) { c->setCTC(v); });
            break;
        case 4:
            numero("gessagemCtcEfetiva", &c->ctcE, texts->gessagemCtcEfetiva(), [c](double v) { c->setCTCE(v); });
            numero("gessagemCalcio", &c->ca, texts->gessagemCalcio(), [c](double v) { c->setCa(v); });
            break;
        default:
            break;
        }
    }
    // The button is taken from the new card, since the previous one went with the old card.
    m_calcular = card->saveButton();
    m_calcular->setText(texts->calcular());
    m_calcular->setObjectName(u"gessagemCalcular"_s);
    card->install(this);
    // Visibility is set after install, from the state just drawn.
    updateCalcular();
}

void GessagemPage::updateCalcular()
{
    // Does nothing until a render with texts has created the button.
    if (m_calcular)
        m_calcular->setVisible(m_controller->validaCalcular());
}
