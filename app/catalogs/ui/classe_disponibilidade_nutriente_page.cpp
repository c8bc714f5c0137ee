/*
 * Builds the screen for one nutrient interpretation table from its controller's state, and
 * rebuilds the whole body whenever the controller changes or the language changes. While the
 * controller is loading, render shows only a spinner. Otherwise it lays out tappable blocks chosen
 * by whether the table has classes (niveis), ranges (teores) or both. Only when it has both does
 * it add the extractor field and the grid that matriz builds. Every tap starts a controller
 * coroutine through Async::start and passes the page so the controller can open its editors over
 * it, and each controller failure shows as an error snack bar.
 */
#include "catalogs/ui/classe_disponibilidade_nutriente_page.h"

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/interpretacao_matriz.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_controller.h"
#include "catalogs/ui/interpretacao_widgets.h"
#include "common/async.h"
#include "common/ui/formula_quimica_label.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Uses plain text, so a catalog value that contains markup shows literally. The transparent
// background and no border let the label sit on whatever block or card is behind it.
QLabel* text(const QString& value, double size, int weight, const QColor& color, QWidget* parent = nullptr)
{
    auto* label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(KitMetrics::font(size, weight));
    label->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(Style::css(color)));
    return label;
}

// A framed chip of a summary (a class or a range), with an optional line under it.
QWidget* chip(const QString& value, const QString& under)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* label = text(value, 14, QFont::Normal, Style::textStrong);
    // Turns wrapping back off so a short class name or range stays on one line inside its frame.
    label->setWordWrap(false);
    label->setStyleSheet(u"color: %1; background: transparent; border: 1px solid %2; border-radius: 6px; padding: 4px 10px;"_s
                             .arg(Style::css(Style::textStrong), Style::css(Style::textHint)));
    column->addWidget(label);
    // A critical class passes the "critical" text here, while range chips pass an empty string and
    // so get no second line.
    if (!under.isEmpty())
        column->addWidget(text(under, 12, QFont::Bold, Style::accent), 0, Qt::AlignHCenter);
    return box;
}

// A tappable block: a title over a hint or over chips.
TapTarget* block(const QString& title, const QString& hint, const QList<QWidget*>& chips, const QString& objectName)
{
    auto* target = new TapTarget;
    target->setObjectName(objectName);
    // The selector is scoped by object name, so the rounded frame is drawn on this target only and
    // not on the labels inside it.
    target->setStyleSheet(u"TapTarget#%1 { background: %2; border-radius: 8px; border: 1px solid %3; }"_s.arg(
        objectName, Style::css(Style::surface), Style::css(Style::divider)));
    auto* column = new QVBoxLayout(target);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    column->addWidget(text(title, 16, QFont::Bold, Style::accentDark));
    if (!hint.isEmpty())
        column->addWidget(text(hint, 13, QFont::Normal, Style::textHint));
    if (!chips.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        for (QWidget* c : chips)
            row->addWidget(c, 0, Qt::AlignTop);
        // The trailing stretch keeps the chips packed at the left instead of spread across the
        // row.
        row->addStretch(1);
        column->addLayout(row);
    }
    return target;
}

} // namespace

ClasseDisponibilidadeNutrientePage::ClasseDisponibilidadeNutrientePage(const NutrienteTabelaInterpretacaoApi& tabela,
                                                                       QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ClasseDisponibilidadeNutrienteController(this))
{
    setObjectName(u"classeDisponibilidadeNutrientePage"_s);
    setAppBar(new AppBarApp);
    // The signals are connected before initController runs, so every changed it emits reaches
    // render.
    connect(m_controller, &ClasseDisponibilidadeNutrienteController::changed, this,
            &ClasseDisponibilidadeNutrientePage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this,
            &ClasseDisponibilidadeNutrientePage::render);
    connect(m_controller, &ClasseDisponibilidadeNutrienteController::falha, this,
            [this](const QString& message) { SnackBarApp::show(this, message, Status::error); });
    // Renders once so the page has a body before the controller starts on the table.
    render();
    m_controller->initController(tabela);
}

void ClasseDisponibilidadeNutrientePage::render()
{
    // With no catalogue loaded yet, render does nothing; the LocalizationScope::changed connection
    // calls it again later.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    ClasseDisponibilidadeNutrienteController* c = m_controller;
    const NutrienteTabelaInterpretacaoApi& tabela = c->nutrienteTabela;
    // Builds the subtitle from the crop name, a space and "- description". For example, "Milho"
    // with "Safra" gives "Milho - Safra", and "Milho" with no description gives "Milho " trimmed
    // to "Milho".
    QString cultura;
    if (tabela.culturaTabela) {
        if (tabela.culturaTabela->cultura)
            cultura = tabela.culturaTabela->cultura->nome;
        cultura += u" "_s;
        if (!tabela.culturaTabela->descricao.isEmpty())
            cultura += u"- "_s + tabela.culturaTabela->descricao;
    }
    InterpretacaoWidgets::setTwoLineTitle(appBar(), tabela.nutriente ? tabela.nutriente->nome : QString(),
                                          cultura.trimmed(), false);
    // render runs many times, so the actions are cleared first; without this, every rebuild would
    // add another delete button.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deleteTabela(this)); });

    // While loading, the app bar is already set and the body is just a centred spinner; no blocks
    // are built.
    if (c->loading) {
        auto* centre = new QWidget;
        auto* layout = new QVBoxLayout(centre);
        layout->addWidget(new ProgressSpinner(centre), 0, Qt::AlignCenter);
        setBody(centre);
        return;
    }

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"matrizScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#matrizScroll, QWidget#matrizContent { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"matrizContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // There are four cases. With neither list, the page shows two "register" blocks. With classes
    // only, it shows the class chips and the register-ranges block. With ranges only, it shows the
    // register-classes block and the range chips. With both, it shows the extractor and the
    // matrix. Classes always come above ranges.
    const bool niveis = !tabela.niveis.isEmpty();
    const bool teores = !tabela.teores.isEmpty();
    const auto openNiveis = [this] { Async::start(m_controller->cadastrarNiveisSolo(this)); };
    const auto openTeores = [this] { Async::start(m_controller->cadastrarTeoresSolo(this)); };
    if (!niveis) {
        TapTarget* b = block(texts->interpretacaoCadastrarClassesDisponibilidade(),
                             texts->interpretacaoExemploClassesDisponibilidade(), {}, u"blocoCadastrarClasses"_s);
        connect(b, &TapTarget::tapped, this, openNiveis);
        column->addWidget(b);
    }
    if (niveis && !teores) {
        QList<QWidget*> chips;
        // Adds one chip per class, in table order; a critical class gets the critical label under
        // it.
        for (const NivelSolo& n : tabela.niveis)
            chips << chip(n.nivel, n.nivelCritico ? texts->interpretacaoCritico() : QString());
        TapTarget* b = block(texts->interpretacaoClassesDisponibilidade(), {}, chips, u"blocoClasses"_s);
        connect(b, &TapTarget::tapped, this, openNiveis);
        column->addWidget(b);
    }
    if (!teores) {
        TapTarget* b = block(texts->interpretacaoCadastrarVariaveisSolo(), texts->interpretacaoExemploVariaveisSolo(),
                             {}, u"blocoCadastrarVariaveis"_s);
        connect(b, &TapTarget::tapped, this, openTeores);
        column->addWidget(b);
    }
    // The hint is the first range's classe. This is safe because teores is non-empty on this path.
    if (teores && !niveis) {
        QList<QWidget*> chips;
        for (const TeorSolo& t : tabela.teores)
            chips << chip(InterpretacaoMatriz::faixa(t, u" - "_s), {});
        TapTarget* b = block(texts->interpretacaoVariaveisSoloLabel(), tabela.teores.first().classe, chips,
                             u"blocoVariaveis"_s);
        connect(b, &TapTarget::tapped, this, openTeores);
        column->addWidget(b);
    }
    if (niveis && teores) {
        InputItem::Args extrator;
        extrator.label = texts->interpretacaoExtrator();
        if (tabela.extrator)
            extrator.value = tabela.extrator->nome;
        // The extractor can be changed only while no values are entered. Once temValores is true,
        // the field has no tap or clear handler and is also disabled.
        if (!c->temValores()) {
            extrator.onTap = [this] { Async::start(m_controller->setExtrator(this)); };
            extrator.onClear = [this] { m_controller->cleanExtrator(this); };
        }
        auto* field = new InputItem(std::move(extrator));
        field->setObjectName(u"matrizExtrator"_s);
        field->setEnabled(!c->temValores());
        column->addWidget(field);
        column->addWidget(matriz(*texts));
    }
    // The stretch pushes the blocks to the top when they are shorter than the viewport.
    column->addStretch(1);
    // The content is installed only after it is fully built. setWidgetResizable makes it follow
    // the viewport width, so the labels wrap.
    scroll->setWidget(content);
    setBody(scroll);
}

// Lays out the grid as follows. Column 0 holds the row titles. Row 0 holds the left caption
// (spanning two rows) and the legend over every range column. Row 1 holds one tappable header per
// range. Row 2 holds the unit line across all columns, and rows from 3 on hold one class each. For
// example, three headers use grid columns 0 to 3, with the legend spanning columns 1 to 3.
QWidget* ClasseDisponibilidadeNutrientePage::matriz(const AppLocalizations& texts)
{
    const NutrienteTabelaInterpretacaoApi& tabela = m_controller->nutrienteTabela;
    const InterpretacaoMatriz matriz(tabela);
    QWidget* card = InterpretacaoWidgets::card();
    card->setObjectName(u"matrizCard"_s);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    // first() relies on render calling matriz only when teores is non-empty. The legend follows
    // that classe: "ARGILA" and "CTC" get their own captions, and any other value gets the generic
    // classes title.
    const QString tipo = tabela.teores.first().classe;
    const QString legenda = tipo == u"ARGILA"_s ? texts.interpretacaoClasseTeorArgila()
                            : tipo == u"CTC"_s  ? texts.interpretacaoClasseTeorCtc()
                                                : texts.interpretacaoClassesTitulo();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const int colunas = int(matriz.cabecalhos().size());
    grid->addWidget(text(texts.interpretacaoClasseDisponibilidade(), 14, QFont::Bold, Style::accentDark), 0, 0, 2,
                    1, Qt::AlignLeft | Qt::AlignBottom);
    QLabel* caption = text(legenda, 14, QFont::Bold, Style::accentDark);
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(caption, 0, 1, 1, colunas);
    // Each header opens the ranges editor. Every range column, and column 0, gets stretch 1, so
    // all columns share the width equally.
    for (int j = 0; j < colunas; ++j) {
        auto* header = new TapTarget;
        header->setObjectName(u"matrizCabecalho"_s);
        auto* layout = new QVBoxLayout(header);
        layout->setContentsMargins(4, 2, 4, 2);
        QLabel* label = text(matriz.cabecalhos()[j], 13, QFont::Bold, Style::textStrong, header);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        connect(header, &TapTarget::tapped, this, [this] { Async::start(m_controller->cadastrarTeoresSolo(this)); });
        grid->addWidget(header, 1, 1 + j);
        grid->setColumnStretch(1 + j, 1);
    }
    grid->setColumnStretch(0, 1);

    auto* unidade = new FormulaQuimicaLabel(
        texts.interpretacaoUnidadeNutriente(tabela.nutriente ? tabela.nutriente->abreviacao : QString()));
    unidade->setObjectName(u"matrizUnidade"_s);
    unidade->setFont(KitMetrics::font(12));
    unidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(unidade, 2, 0, 1, 1 + colunas);

    // Class rows start at 3 because rows 0 to 2 hold the captions, the headers and the unit line.
    int r = 3;
    for (const InterpretacaoMatriz::Linha& linha : matriz.linhas()) {
        auto* nome = new TapTarget;
        nome->setObjectName(u"matrizClasse"_s);
        auto* layout = new QVBoxLayout(nome);
        layout->setContentsMargins(0, 2, 0, 2);
        layout->addWidget(text(linha.nivel.nivel, 14, linha.nivel.nivelCritico ? QFont::Bold : QFont::Normal,
                               Style::textStrong, nome));
        connect(nome, &TapTarget::tapped, this, [this] { Async::start(m_controller->cadastrarNiveisSolo(this)); });
        grid->addWidget(nome, r, 0);
        // Cell j goes under header j in column 1+j. A row with fewer cells than headers leaves its
        // last grid slots empty.
        for (int j = 0; j < linha.celulas.size(); ++j) {
            const InterpretacaoMatriz::Celula& celula = linha.celulas[j];
            auto* cell = new QLabel;
            cell->setObjectName(u"matrizCelula"_s);
            cell->setTextFormat(Qt::RichText);
            // Both bounds are HTML-escaped before being put into rich text, so characters such as
            // < or & show literally. They are joined as given, and only a critical class bolds its
            // upper bound.
            const QString superior = celula.superior.toHtmlEscaped();
            cell->setText(celula.inferior.toHtmlEscaped() +
                          (linha.nivel.nivelCritico ? u"<b>"_s + superior + u"</b>"_s : superior));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(KitMetrics::font(13));
            cell->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textStrong)));
            grid->addWidget(cell, r, 1 + j);
        }
        ++r;
    }
    column->addLayout(grid);

    auto* editRow = new QHBoxLayout;
    // The stretch right-aligns the edit button, which opens the values editor.
    editRow->addStretch(1);
    QToolButton* edit = InterpretacaoWidgets::iconButton(
        MaterialIcon::edit, texts.interpretacaoValoresTabela(),
        [this] { Async::start(m_controller->addGValorClasseDisponibilidade(this)); });
    edit->setObjectName(u"matrizEditar"_s);
    editRow->addWidget(edit);
    column->addLayout(editRow);
    return card;
}
