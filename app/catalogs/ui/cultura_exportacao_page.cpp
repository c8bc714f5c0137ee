/*
 * Builds the crop-export form and rebuilds it whenever the controller or the language changes.
 * Until the controller is ready it shows only a loading spinner. After that it shows a card with
 * help text, a crop picker and one nutrient row per entry of the controller's line table. Each
 * field writes back through the controller's setters. The save, delete, pick, clear and add
 * actions start coroutines on the controller, with the page passed in as their host.
 */
#include "catalogs/ui/cultura_exportacao_page.h"

#include "catalogs/ui/cultura_exportacao_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_nutriente.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The signals are connected and one render runs before initController. This way the page shows
// something before the controller's state is set, and any changed that initController emits
// redraws it.
CulturaExportacaoPage::CulturaExportacaoPage(std::optional<CulturaExportacaoApi> exportacao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CulturaExportacaoController(this))
{
    setObjectName(u"culturaExportacaoPage"_s);
    setAppBar(new AppBarApp);
    connect(m_controller, &CulturaExportacaoController::changed, this, &CulturaExportacaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CulturaExportacaoPage::render);
    render();
    m_controller->initController(exportacao);
    // The unsaved-edits watcher is installed last, after initController has set the record. Its
    // closure captures the controller pointer and reads the record's map each time it is called.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->exportacao.toMap()); });
}

void CulturaExportacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue yet nothing is drawn. The LocalizationScope changed signal connected in
    // the constructor calls render again.
    if (!texts)
        return;
    CulturaExportacaoController* c = m_controller;
    appBar()->setTitle(texts->culturaExportacaoCultura());
    // While loading, only a centred spinner replaces the body, so the card and its save and delete
    // actions cannot be reached.
    if (c->loading) {
        auto* centre = new QWidget;
        auto* layout = new QVBoxLayout(centre);
        layout->addWidget(new ProgressSpinner(centre), 0, Qt::AlignCenter);
        setBody(centre);
        return;
    }

    auto* card = new FormCard(texts->culturaExportacaoSecaoTitulo(),
                              [this] { Async::start(m_controller->saveCulturaExportacao(this)); });
    card->addHeadingAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                           [this] { Async::start(m_controller->deleteCulturaExportacao(this)); });
    auto* ajuda = new QLabel(texts->culturaExportacaoTextoAjuda());
    ajuda->setObjectName(u"culturaExportacaoAjuda"_s);
    ajuda->setTextFormat(Qt::PlainText);
    ajuda->setWordWrap(true);
    ajuda->setFont(KitMetrics::font(12));
    ajuda->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textStrong)));
    card->addField(ajuda);

    InputItem::Args cultura;
    cultura.label = texts->culturaExportacaoCampoCultura();
    // With no crop chosen, the field's value is left unset and the input shows empty.
    if (c->exportacao.cultura)
        cultura.value = c->exportacao.cultura->nome;
    cultura.onTap = [this] { Async::start(m_controller->setCultura(this)); };
    cultura.onClear = [this] { m_controller->deleteCultura(); };
    cultura.onAdd = [this] { Async::start(m_controller->cadastraCultura(this)); };
    auto* culturaField = new InputItem(std::move(cultura));
    culturaField->setObjectName(u"culturaExportacaoCultura"_s);
    card->addField(culturaField);

    // Each row's label is a member-function pointer into AppLocalizations. It is called on the
    // current catalogue, so row labels follow language changes.
    for (const CulturaExportacaoController::Linha& linha : CulturaExportacaoController::linhas()) {
        const auto nutriente = linha.nutriente;
        InputNutriente::Args args;
        // The row is bound to the controller's entry for this nutrient by address, so the row
        // reads and edits that entry directly.
        args.controller = &c->valores[nutriente];
        args.label = (texts->*linha.label)();
        args.onChanged = [c, nutriente](double v) { c->setValor(nutriente, v); };
        args.unidade = c->unidadeDe(nutriente).abreviacao;
        args.unidades = UnidadeMedida::abreviacoes(c->unidades);
        // The unit choice arrives as an index into the controller's unit list. An out-of-range
        // index, such as -1 for no selection, is ignored.
        args.onChangedUnidade = [c, nutriente](qsizetype i) {
            if (i >= 0 && i < c->unidades.size())
                c->setUnidade(nutriente, c->unidades[i]);
        };
        auto* row = new InputNutriente(std::move(args));
        // The object name carries the nutrient's integer value: a nutrient whose value is 3 gives
        // culturaExportacaoNutriente3.
        row->setObjectName(u"culturaExportacaoNutriente%1"_s.arg(int(nutriente)));
        card->addField(row);
    }
    card->install(this);
}
