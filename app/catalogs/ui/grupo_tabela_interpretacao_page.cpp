/*
 * Shows one interpretation group. A header holds its name, optional description, and edit and
 * delete buttons. Below it comes one card per crop table, with copy and edit buttons and a
 * phosphorus row and a potassium row that each open that nutrient's availability table. A floating
 * button adds a crop table. render rebuilds the whole scroll area from the controller's group and
 * list whenever either changes or the language changes. Every action is handed to a controller
 * coroutine with the page passed in.
 */
#include "catalogs/ui/grupo_tabela_interpretacao_page.h"

#include "catalogs/ui/grupo_tabela_interpretacao_controller.h"
#include "catalogs/ui/interpretacao_widgets.h"
#include "common/async.h"
#include "kit/unreadable_notice.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/tap_target.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// Shared label helper. Text is plain, so names are never read as rich text. The label wraps, uses
// the kit font at the given size and weight, and has no background or border so it sits on the
// card.
QLabel* text(const QString& value, double size, int weight, const QColor& color)
{
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(KitMetrics::font(size, weight));
    label->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(Style::css(color)));
    return label;
}

} // namespace

// initController runs after the changed connection, and getTabelasInterpretacao emits changed.
// That signal performs the first render, so no explicit call is needed.
GrupoTabelaInterpretacaoPage::GrupoTabelaInterpretacaoPage(const GrupoTabelaInterpretacaoApi& grupo, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new GrupoTabelaInterpretacaoController(this))
{
    setObjectName(u"grupoTabelaInterpretacaoPage"_s);
    setAppBar(new AppBarApp);
    // Created once in the constructor, since render only swaps the body.
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"grupoTabelaAdd"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addCulturaTabela(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &GrupoTabelaInterpretacaoController::changed, this, &GrupoTabelaInterpretacaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &GrupoTabelaInterpretacaoPage::render);
    m_controller->initController(grupo);
}

void GrupoTabelaInterpretacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    GrupoTabelaInterpretacaoController* c = m_controller;
    appBar()->setTitle(texts->grupoTabelaTitulo());

    // A fresh scroll area and content widget are built on every render and installed with setBody
    // at the end.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"grupoScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Both id selectors are named, so only this scroll area and its content widget are made
    // transparent, not the widgets nested inside.
    scroll->setStyleSheet(u"QScrollArea#grupoScroll, QWidget#grupoContent { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"grupoContent"_s);
    auto* column = new QVBoxLayout(content);
    // 100 px under the last card, so the floating button never covers it.
    column->setContentsMargins(16, 16, 16, 100);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    QLabel* nome = text(c->grupo.nome, 20, QFont::Bold, Style::accent);
    nome->setObjectName(u"grupoNome"_s);
    names->addWidget(nome);
    // The description line is added only when the description is not empty, so an empty one leaves
    // no blank gap.
    if (!c->grupo.descricao.isEmpty())
        names->addWidget(text(c->grupo.descricao, 14, QFont::Normal, Style::accent));
    header->addLayout(names, 1);
    QToolButton* edit = InterpretacaoWidgets::iconButton(
        MaterialIcon::edit, texts->interpretacaoNovoGrupoTitulo(),
        [this] { Async::start(m_controller->editInterpretacaoDescricao(this)); });
    edit->setObjectName(u"grupoEditar"_s);
    header->addWidget(edit, 0, Qt::AlignTop);
    QToolButton* remove = InterpretacaoWidgets::iconButton(
        MaterialIcon::deleteIcon, texts->confirmarExclusao(),
        [this] { Async::start(m_controller->deleteInterpretacaoDescricao(this)); }, true);
    remove->setObjectName(u"grupoExcluir"_s);
    header->addWidget(remove, 0, Qt::AlignTop);
    column->addLayout(header);

    column->addWidget(text(texts->grupoTabelaCulturasTitulo(), 17, QFont::Bold, Style::emphasis));
    // The notice reports whatever the list left out when it was read.
    column->addWidget(new UnreadableNotice(content, c->tabelas.leftOut()));

    for (const CulturaTabelaInterpretacaoApi& tabela : c->tabelas) {
        QWidget* card = InterpretacaoWidgets::card();
        card->setObjectName(u"culturaTabelaCard"_s);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(16, 10, 8, 12);
        cardColumn->setSpacing(4);
        auto* titleRow = new QHBoxLayout;
        // The title is the crop name, followed by "- description" when one exists, then trimmed.
        // Crop A with description B gives "A - B". No crop with description B gives "- B". Neither
        // gives an empty title.
        QString titulo = tabela.cultura ? tabela.cultura->nome : QString();
        titulo += u" "_s;
        if (!tabela.descricao.isEmpty())
            titulo += u"- "_s + tabela.descricao;
        titleRow->addWidget(text(titulo.trimmed(), 16, QFont::Bold, Style::textStrong), 1);
        QToolButton* copy = InterpretacaoWidgets::iconButton(
            MaterialIcon::contentCopy, texts->interpretacaoCopiarTitulo(),
            [this, tabela] { Async::start(m_controller->copiarCulturaTabela(this, tabela)); });
        copy->setObjectName(u"culturaTabelaCopiar"_s);
        titleRow->addWidget(copy);
        QToolButton* editCard = InterpretacaoWidgets::iconButton(
            MaterialIcon::edit, texts->culturaTabelaTitulo(),
            [this, tabela] { Async::start(m_controller->editarCulturaTabela(this, tabela)); });
        editCard->setObjectName(u"culturaTabelaEditar"_s);
        titleRow->addWidget(editCard);
        cardColumn->addLayout(titleRow);
        cardColumn->addWidget(text(texts->grupoTabelaSecaoTabelas(), 14, QFont::DemiBold, Style::textStrong));

        // Builds one nutrient block: a heading, a tappable row with a dot that shows whether the
        // table exists, and the extractor name underneath. It captures cardColumn and tabela by
        // reference, so it is only used within this loop iteration.
        const auto bloco = [&](const QString& label, bool possui, const std::optional<NutrienteTabelaInterpretacaoApi>& t,
                               qint64 nutriente, const QString& objectName) {
            cardColumn->addWidget(text(label, 14, QFont::DemiBold, Style::accentDark));
            auto* row = new TapTarget;
            row->setObjectName(objectName);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(8, 2, 0, 2);
            line->setSpacing(6);
            auto* dot = new QLabel(row);
            // The dot's object name and colour follow possui: the accent colour when the table
            // exists, the divider colour otherwise. The row text likewise dims to the hint colour.
            dot->setObjectName(possui ? u"pontoVerde"_s : u"pontoCinza"_s);
            dot->setFixedSize(10, 10);
            dot->setStyleSheet(u"background: %1; border-radius: 5px;"_s.arg(
                Style::css(possui ? Style::accent : Style::divider)));
            line->addWidget(dot, 0, Qt::AlignVCenter);
            line->addWidget(text(texts->grupoTabelaClassesDisponibilidade(), 14, QFont::Normal,
                                 possui ? Style::textStrong : Style::textHint),
                            1);
            // The tap handler copies the crop table and the nutrient number, because the block's
            // reference captures end with the loop iteration.
            connect(row, &TapTarget::tapped, this, [this, tabela, nutriente] {
                Async::start(m_controller->openNutrienteTabela(this, tabela, nutriente));
            });
            cardColumn->addWidget(row);
            // Gives empty text when the table or its extractor is missing. The label is still
            // added, so every block has the same widgets.
            const QString extrator = t && t->extrator ? t->extrator->nome : QString();
            QLabel* ext = text(extrator, 12, QFont::Normal, Style::textHint);
            ext->setObjectName(objectName + u"Extrator"_s);
            cardColumn->addWidget(ext);
        };
        // 2 and 3 are the nutrient numbers openNutrienteTabela expects: 2 for phosphorus and 3 for
        // potassium.
        bloco(texts->grupoTabelaFosforo(), tabela.possuiTabFosforo(), tabela.tabFosforo, 2, u"linhaFosforo"_s);
        bloco(texts->grupoTabelaPotassio(), tabela.possuiTabPotassio(), tabela.tabPotassio, 3, u"linhaPotassio"_s);
        column->addWidget(card);
    }
    // The stretch keeps the cards at the top when they do not fill the scroll area.
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
