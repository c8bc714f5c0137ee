/*
 * Shows the range editor of one table. Three radio lines pick the kind, and below them is one card
 * per range with a min field, a max field and a delete button. The page owns an
 * AddTeorSoloController and rebuilds the whole body, the app bar actions and the floating button
 * on every changed signal or language change. Typed numbers go back through setMin and setMax.
 * Adding, saving and deleting are the controller's work, and save and delete run as coroutines.
 */
#include "catalogs/ui/add_teor_solo_page.h"

#include "catalogs/ui/add_teor_solo_controller.h"
#include "catalogs/ui/interpretacao_widgets.h"
#include "common/async.h"
#include "kit/floating_action_button_app.h"
#include "kit/input_number.h"
#include "kit/material_icon.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/tap_target.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddTeorSoloPage::AddTeorSoloPage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AddTeorSoloController(this))
{
    setObjectName(u"addTeorSoloPage"_s);
    setAppBar(new AppBarApp);
    connect(m_controller, &AddTeorSoloController::changed, this, &AddTeorSoloPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AddTeorSoloPage::render);
    m_controller->initController(tabela);
    // The snapshot holds the kind first, then each row's id (null for a new row) and its two typed
    // texts.
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantList rows{c->tipo};
        for (const TeorSoloInput& row : c->teores)
            rows << QVariant(row.id ? QVariant(*row.id) : QVariant()) << row.minText->text() << row.maxText->text();
        return rows;
    });
    render();
}

void AddTeorSoloPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    AddTeorSoloController* c = m_controller;
    const bool unico = c->tipo == AddTeorSoloController::kUnico;
    appBar()->setTitle(texts->interpretacaoVariaveisSoloTitulo());
    appBar()->clearActions();
    // UNICO can be saved with no rows, since addNivel never adds any for it; other kinds need at
    // least one row.
    if (!c->teores.isEmpty() || unico)
        InterpretacaoWidgets::addTextAction(appBar(), texts->salvar().toUpper(),
                                            [this] { Async::start(m_controller->salvar(this)); });

    // There is no floating button for UNICO. For other kinds it is rebuilt on each render and
    // stays disabled until a kind is chosen.
    if (unico) {
        setFloatingActionButton(nullptr);
    } else {
        auto* add = new FloatingActionButtonApp;
        add->setObjectName(u"addTeorSoloAdd"_s);
        add->setEnabled(!c->tipo.isEmpty());
        connect(add, &QAbstractButton::clicked, this, [this] { m_controller->addNivel(this); });
        setFloatingActionButton(add);
    }

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"addTeorSoloScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#addTeorSoloScroll, QWidget#addTeorSoloContent { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"addTeorSoloContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 88);
    column->setSpacing(8);

    const std::pair<QString, QString> kinds[] = {{AddTeorSoloController::kCtc, texts->evolucaoLabelCtc()},
                                                 {AddTeorSoloController::kArgila, texts->interpretacaoTipoTeorArgila()},
                                                 {AddTeorSoloController::kUnico, texts->interpretacaoTipoUnico()}};
    for (const auto& [code, label] : kinds) {
        // Picking a kind, the current one included, empties the rows through setTipo.
        auto* line = InterpretacaoWidgets::radioLine(c->tipo == code, label, [c, code] { c->setTipo(code); });
        line->setObjectName(u"tipo_"_s + code);
        column->addWidget(line);
    }

    // The empty-list message appears only once a kind other than UNICO is chosen.
    if (c->teores.isEmpty() && !c->tipo.isEmpty() && !unico) {
        column->addWidget(new MensagemListaVazia(texts->interpretacaoSemDadosCadastrados(),
                                                 [this] { m_controller->addNivel(this); }, true));
    }
    for (qsizetype i = 0; i < c->teores.size(); ++i) {
        const TeorSoloInput& row = c->teores[i];
        QWidget* card = InterpretacaoWidgets::card();
        card->setObjectName(u"teorSoloRow"_s);
        auto* line = new QHBoxLayout(card);
        line->setContentsMargins(16, 4, 8, 8);
        line->setSpacing(16);
        TextEditingController* minText = row.minText.get();
        TextEditingController* maxText = row.maxText.get();
        // The number the field passes is ignored: the text is read again through ler, so an
        // emptied field becomes no bound instead of 0.
        auto* min = new InputNumber({minText, texts->interpretacaoMin(), [c, i, minText](double) { c->setMin(i, minText->text()); }});
        min->setObjectName(u"teorSoloMin"_s);
        auto* max = new InputNumber({maxText, texts->interpretacaoMax(), [c, i, maxText](double) { c->setMax(i, maxText->text()); }});
        max->setObjectName(u"teorSoloMax"_s);
        line->addWidget(min, 1);
        line->addWidget(max, 1);
        // The index captured at this render names the row, since any deletion redraws the page.
        line->addWidget(InterpretacaoWidgets::iconButton(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                                                         [this, c, i] { Async::start(c->deleteTipo(this, i)); }, true),
                        0, Qt::AlignVCenter);
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
