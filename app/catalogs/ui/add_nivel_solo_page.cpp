/*
 * Shows the class editor of one table. The page owns an AddNivelSoloController, rebuilds its whole
 * body from the controller's rows on every changed signal or language change, and sends taps back
 * to the controller. Each row is a name field, a delete button and a radio line for the critical
 * mark. The floating button and the empty-list message both add a row; save and delete run as
 * coroutines started with Async::start.
 */
#include "catalogs/ui/add_nivel_solo_page.h"

#include "catalogs/ui/add_nivel_solo_controller.h"
#include "catalogs/ui/interpretacao_widgets.h"
#include "common/async.h"
#include "kit/floating_action_button_app.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddNivelSoloPage::AddNivelSoloPage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AddNivelSoloController(this))
{
    setObjectName(u"addNivelSoloPage"_s);
    setAppBar(new AppBarApp);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"addNivelSoloAdd"_s);
    connect(add, &QAbstractButton::clicked, m_controller, &AddNivelSoloController::addNivel);
    setFloatingActionButton(add);
    // Connected before initController, whose changed signal then draws the page once before the
    // explicit render below.
    connect(m_controller, &AddNivelSoloController::changed, this, &AddNivelSoloPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AddNivelSoloPage::render);
    m_controller->initController(tabela);
    // The snapshot flattens every row into its id (a null QVariant for a row not yet stored), its
    // name text and its critical flag, in row order.
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantList rows;
        for (const NivelSoloInput& row : c->niveis)
            rows << QVariant(row.id ? QVariant(*row.id) : QVariant()) << row.nome->text() << row.critico;
        return rows;
    });
    render();
}

void AddNivelSoloPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a loaded catalogue no text can be shown, so the current body stays as it is.
    if (!texts)
        return;
    AddNivelSoloController* c = m_controller;
    appBar()->setTitle(texts->interpretacaoClassesTitulo());
    appBar()->clearActions();
    // Save is offered only while there is at least one row.
    if (!c->niveis.isEmpty())
        InterpretacaoWidgets::addTextAction(appBar(), texts->salvar().toUpper(),
                                            [this] { Async::start(m_controller->salvar(this)); });

    // An editor of a few rows, each with its inputs: a column of widgets
    // (the record lists paint read-only cards).
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"addNivelSoloScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea#addNivelSoloScroll, QWidget#addNivelSoloContent { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"addNivelSoloContent"_s);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 88); // room under the last row for the floating button
    rows->setSpacing(0);
    InputText* focus = nullptr;
    // Each lambda captures the row's index as of this render. Every change redraws the page, so
    // the captured index stays in step with the list.
    for (qsizetype i = 0; i < c->niveis.size(); ++i) {
        const NivelSoloInput& row = c->niveis[i];
        auto* card = new QWidget;
        card->setObjectName(u"nivelSoloRow"_s);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(16, 8, 8, 8);
        auto* line = new QHBoxLayout;
        auto* nome = new InputText({row.nome.get(), texts->interpretacaoNomeClasse(), {}});
        line->addWidget(nome, 1);
        line->addWidget(InterpretacaoWidgets::iconButton(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                                                         [this, c, i] { Async::start(c->deleteNivel(this, i)); }, true),
                        0, Qt::AlignVCenter);
        column->addLayout(line);
        column->addWidget(InterpretacaoWidgets::radioLine(row.critico, texts->interpretacaoNivelCritico(),
                                                          [c, i] { c->setNivelCritico(i); }));
        rows->addWidget(card);
        auto* divider = new QFrame(content);
        divider->setFixedHeight(1);
        divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
        rows->addWidget(divider);
        // Only the row that addNivel just marked gets the focus.
        if (c->focoEm == i)
            focus = nome;
    }
    if (c->niveis.isEmpty())
        rows->addWidget(new MensagemListaVazia(texts->interpretacaoSemClassesTabela(), [c] { c->addNivel(); }, false, content));
    rows->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
    if (focus) {
        // Cleared here so later redraws, such as after a tap on a critical mark, do not pull the
        // focus back to this row.
        c->focoEm.reset();
        QPointer<InputText> field(focus);
        // Focus is set on the next pass of the event loop, after the new body is in place. The
        // QPointer skips it if another render has replaced the field in the meantime.
        QTimer::singleShot(0, this, [field] {
            if (field)
                field->lineEdit()->setFocus();
        });
    }
}
