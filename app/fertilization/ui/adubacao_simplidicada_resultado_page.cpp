/*
 * Shows a saved complete fertilization. A card holds the crop and an edit button, then one section
 * follows for each chosen mode (cova, linha, lanco), then a detail part with the correction and
 * production amounts. Everything is built from the record the controller holds. The whole content
 * widget is rebuilt on each render, which runs when the controller emits changed (at construction
 * and after an edit that stored a record) and on each language change. Each section reads its
 * mode's values through aplicacao. It then adds a list of sources or the formulated product's
 * figures, depending on the mode's fertilization type.
 */
#include "fertilization/ui/adubacao_simplidicada_resultado_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "common/int_format.h"
#include "common/ui/formula_quimica_label.h"
#include "fertilization/ui/adubacao_completa_resultado_controller.h"
#include "fertilization/ui/card_cultura_tab.h"
#include "fertilization/ui/divider_app.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/form_card.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These are the int values that secao, fontes and formulado take. aplicacao reads the lanco fields
// only for lanco and reads the plantio fields for both cova and linha.
enum Modo { cova = 0, linha = 1, lanco = 2 };

QString umaCasa(double v) { return DoubleFormat::toFormatWithOneDecimal(v); }
QString duasFixas(double v) { return DoubleFormat::toFormatWithFixedTwoDecimals(v); }
QString semCasas(double v) { return DoubleFormat::toFormatWithZeroDecimal(v); }

// A line that may hold the formula markup (P₂O₅, K₂O).
FormulaQuimicaLabel* texto(const QString& text, double px = 14, int weight = QFont::Normal,
                           const QColor& color = Style::textStrong)
{
    auto* label = new FormulaQuimicaLabel(text);
    label->setFont(KitMetrics::font(px, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// A one-pixel accent line; the vertical ones separate the nutrient columns of a section.
QFrame* linhaVerde(bool vertical)
{
    auto* line = new QFrame;
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Style::accent);
    line->setPalette(palette);
    return line;
}

// Index 0, 1 and 2 of every array are N, P and K, in that order, throughout the page.
struct Aplicacao {
    bool aplicar[3];
    double quantidade[3]; // kg/ha of N, P2O5, K2O
    std::optional<AduboSimplesApi> fonte[3];
    double dose[3]; // kg/ha of each source
    QString tipo;
};

Aplicacao aplicacao(const AdubacaoCompletaApi& a, int modo)
{
    // A missing source total counts as 0 kg/ha.
    const auto v = [](const std::optional<double>& x) { return x.value_or(0.0); };
    if (modo == lanco)
        return {{a.lancoAplicarN, a.lancoAplicarP, a.lancoAplicarK},
                {a.getNitrogenioLanco(), a.getFosforoLanco(), a.getPotassioLanco()},
                {a.lancoFonteN, a.lancoFonteP, a.lancoFonteK},
                {v(a.lancoTotalFonteNitrogenio), v(a.lancoTotalFonteFosforo), v(a.lancoTotalFontePotassio)},
                a.lancoTipoAdubacao};
    return {{a.plantioAplicarN, a.plantioAplicarP, a.plantioAplicarK},
            {a.getNitrogenioPlantio(), a.getFosforoPlantio(), a.getPotassioPlantio()},
            {a.plantioFonteN, a.plantioFonteP, a.plantioFonteK},
            {v(a.plantioTotalFonteNitrogenio), v(a.plantioTotalFonteFosforo), v(a.plantioTotalFontePotassio)},
            a.plantioTipoAdubacao};
}

} // namespace

AdubacaoSimplidicadaResultadoPage::AdubacaoSimplidicadaResultadoPage(const AdubacaoCompletaApi& adubacao,
                                                                     QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AdubacaoCompletaResultadoController(this)), m_id(adubacao.id)
{
    setObjectName(u"adubacaoSimplidicadaResultadoPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::background);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    setBody(m_scroll);
    // The connection is made before initController, so the changed it emits runs the first render.
    connect(m_controller, &AdubacaoCompletaResultadoController::changed, this,
            &AdubacaoSimplidicadaResultadoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this,
            &AdubacaoSimplidicadaResultadoPage::render);
    m_controller->initController(adubacao);
}

QWidget* AdubacaoSimplidicadaResultadoPage::content() const { return m_scroll->widget(); }

void AdubacaoSimplidicadaResultadoPage::render()
{
    // Without a catalogue, render returns and the page keeps its previous content, or none on the
    // first call.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    // The title keeps the id the page was opened with.
    appBar()->setTitle(texts->adubacaoResultadoTitulo(m_id ? IntFormat::toCountFormatNumber(*m_id) : QString()));
    const AdubacaoCompletaApi& a = m_controller->adubacao();

    // A fresh content tree is built on every render and swapped in at the end, instead of updating
    // the old widgets.
    auto* content = new QWidget;
    content->setObjectName(u"resultadoContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(12);

    auto* cultura = new FormCard(nullptr, 12);
    cultura->setObjectName(u"culturaCard"_s);
    auto* row = new QHBoxLayout;
    if (a.cultura) {
        row->addWidget(new CardCulturaTab(*a.cultura), 1);
    } else {
        QLabel* sem = PlainLabel::make(texts->adubacaoHistoricoItemSemCultura(), 16, QFont::Bold, Style::textMuted);
        sem->setObjectName(u"semCultura"_s);
        row->addWidget(sem, 1);
    }
    auto* editar = new QToolButton;
    editar->setObjectName(u"editar"_s);
    editar->setAutoRaise(true);
    editar->setCursor(Qt::PointingHandCursor);
    editar->setIcon(MaterialIcon::icon(MaterialIcon::edit, 24, Style::textMuted));
    editar->setIconSize(QSize(24, 24));
    editar->setToolTip(texts->editar());
    // The coroutine is started and not awaited. When it ends with a stored record, changed
    // rebuilds this whole content, this button included.
    connect(editar, &QToolButton::clicked, this, [this] { Async::start(m_controller->editarCalculo(this)); });
    row->addWidget(editar);
    cultura->column()->addLayout(row);
    column->addWidget(cultura);

    // Sections follow the fixed order cova, linha, lanco, and each appears only when its flag is
    // set, so a record may show none of them.
    if (a.aplicacaoCova)
        column->addWidget(secao(cova));
    if (a.aplicacaoLinha)
        column->addWidget(secao(linha));
    if (a.aplicacaoLanco)
        column->addWidget(secao(lanco));

    column->addWidget(new DividerApp(texts->adubacaoResultadoDetalhe()));
    // A missing amount shows as "0" rather than as an empty value.
    const auto valor = [](const std::optional<double>& v) { return v ? umaCasa(*v) : u"0"_s; };
    if (a.correcao) {
        column->addWidget(PlainLabel::make(texts->adubacaoResultadoCorrecaoTitulo(), 16, QFont::Bold, Style::textStrong));
        auto* card = new FormCard(nullptr, 12);
        card->setObjectName(u"correcaoCard"_s);
        card->addField(texto(texts->adubacaoResultadoFosforoLabel() + valor(a.qtdFosforoCorrecao)
                        + texts->adubacaoResultadoUnidadeKgHaDeP2O5()));
        card->addField(texto(texts->adubacaoResultadoPotassioLabel() + valor(a.qtdPotassioCorrecao)
                        + texts->adubacaoResultadoUnidadeKgHaDeK2O()));
        column->addWidget(card);
    }
    if (a.producao) {
        column->addWidget(PlainLabel::make(texts->adubacaoResultadoProducaoTitulo(), 16, QFont::Bold, Style::textStrong));
        auto* card = new FormCard(nullptr, 12);
        card->setObjectName(u"producaoCard"_s);
        card->addField(texto(texts->adubacaoResultadoNitrogenioLabel() + valor(a.qtdNitrogenioManutencao)
                        + texts->adubacaoResultadoUnidadeKgHaDeN()));
        card->addField(texto(texts->adubacaoResultadoFosforoLabel() + valor(a.qtdFosforoManutencao)
                        + texts->adubacaoResultadoUnidadeKgHaDeP2O5()));
        card->addField(texto(texts->adubacaoResultadoPotassioLabel() + valor(a.qtdPotassioManutencao)
                        + texts->adubacaoResultadoUnidadeKgHaDeK2O()));
        column->addWidget(card);
    }
    column->addStretch(1);

    // takeWidget detaches the old content without deleting it. deleteLater then frees it after the
    // current event, so a widget of it still in a handler is not destroyed under that handler.
    QWidget* old = m_scroll->takeWidget();
    m_scroll->setWidget(content);
    if (old)
        old->deleteLater();
}

// Builds one mode's section: three nutrient columns with name and formula, and the amount for each
// applied nutrient in kg/ha with one decimal, then the sources or the formulated details chosen by
// the mode's type.
QWidget* AdubacaoSimplidicadaResultadoPage::secao(int modo)
{
    const AppLocalizations& texts = t();
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    const Aplicacao ap = aplicacao(a, modo);
    auto* box = new QWidget;
    box->setObjectName(modo == cova ? u"secaoCova"_s : modo == linha ? u"secaoLinha"_s : u"secaoLanco"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new DividerApp(modo == cova    ? texts.adubacaoResultadoSecaoCova()
                                     : modo == linha ? texts.adubacaoResultadoSecaoLinha()
                                                     : texts.adubacaoResultadoSecaoLanco()));
    auto* card = new FormCard(nullptr, 12);
    auto* nutrientes = new QHBoxLayout;
    nutrientes->setSpacing(8);
    const QString nomes[3] = {texts.adubacaoResultadoNitrogenio(), texts.adubacaoResultadoFosforo(),
                              texts.adubacaoResultadoPotassio()};
    const QString formulas[3] = {texts.adubacaoResultadoFormulaN(), texts.adubacaoResultadoFormulaP2O5(),
                                 texts.adubacaoResultadoFormulaK2O()};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            nutrientes->addWidget(linhaVerde(true));
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        FormulaQuimicaLabel* nome = texto(nomes[i], 14, QFont::Bold);
        nome->setAlignment(Qt::AlignCenter);
        col->addWidget(nome);
        FormulaQuimicaLabel* formula = texto(formulas[i], 13);
        formula->setAlignment(Qt::AlignCenter);
        col->addWidget(formula);
        // A nutrient that is not applied keeps its name and formula but shows no amount.
        if (ap.aplicar[i]) {
            FormulaQuimicaLabel* q = texto(umaCasa(ap.quantidade[i]) + u" "_s + texts.adubacaoResultadoUnidadeKgHa(), 14,
                                           QFont::DemiBold, Style::accentDark);
            q->setObjectName(u"quantidade%1"_s.arg(i));
            q->setAlignment(Qt::AlignCenter);
            col->addWidget(q);
        }
        col->addStretch(1);
        nutrientes->addLayout(col, 1);
    }
    card->column()->addLayout(nutrientes);
    // The type is matched case-insensitively by substring, with "simples" checked first. A type
    // containing neither word adds nothing under the nutrients.
    if (ap.tipo.toLower().contains(u"simples"_s))
        card->addField(fontes(modo));
    else if (ap.tipo.toLower().contains(u"formulado"_s))
        card->addField(formulado(modo));
    column->addWidget(card);
    return box;
}

// Lists one line per applied nutrient with its source's name and dose in kg/ha, then a figure in
// grams per plant, per metre or per square metre, depending on the mode.
QWidget* AdubacaoSimplidicadaResultadoPage::fontes(int modo)
{
    const AppLocalizations& texts = t();
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    const Aplicacao ap = aplicacao(a, modo);
    auto* box = new QWidget;
    box->setObjectName(u"fontes"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(4);
    column->addWidget(PlainLabel::make(texts.adubacaoResultadoFontes(), 14, QFont::Bold, Style::textStrong));
    for (int i = 0; i < 3; ++i) {
        if (!ap.aplicar[i])
            continue;
        const double dose = ap.dose[i];
        // Without a chosen source the line begins with ": ".
        QString linhaTexto = (ap.fonte[i] ? ap.fonte[i]->nome : QString()) + u": "_s + umaCasa(dose) + u" kg/ha"_s;
        std::optional<QString> secundario;
        QString unidade;
        if (modo == cova) {
            if (a.covaPopulacao && *a.covaPopulacao != 0) {
                // Grams per plant are dose / covaPopulacao * 1000, so a dose of 200 with a
                // population of 4000 gives 50. N (i == 0) shows two fixed decimals, P and K one. A
                // missing or zero population leaves the kg/ha alone.
                const double g = dose / double(*a.covaPopulacao) * 1000.0;
                secundario = i == 0 ? duasFixas(g) : umaCasa(g);
                unidade = texts.adubacaoResultadoUnidadeGPlanta();
            }
        } else if (modo == linha) {
            // A getMetrosLineares of 0 or less adds no per-metre figure. Otherwise 100 kg/ha over
            // 5000 m gives 100 / 5000 * 1000 = 20 g per metre.
            const double metros = a.getMetrosLineares();
            if (metros > 0) {
                secundario = duasFixas(dose / metros * 1000.0);
                unidade = texts.adubacaoResultadoUnidadeGMetro();
            }
        } else {
            // A hectare is 10,000 m², so 150 kg/ha gives 150 / 10000 * 1000 = 15 g/m². The lanco
            // branch adds this figure on every line.
            secundario = duasFixas(dose / 10000.0 * 1000.0);
            unidade = texts.adubacaoResultadoUnidadeGM2();
        }
        if (secundario)
            linhaTexto += texts.adubacaoResultadoValorSecundario(*secundario) + u" "_s + unidade;
        QLabel* l = PlainLabel::make(linhaTexto, 14, QFont::Normal, Style::textStrong);
        l->setObjectName(u"fonte%1"_s.arg(i));
        column->addWidget(l);
    }
    return box;
}

// For linha it shows the stored NPK grade and the formulated amount, or the reason no amount could
// be sized. For cova and lanco it shows a grid of N, P and K proportions.
QWidget* AdubacaoSimplidicadaResultadoPage::formulado(int modo)
{
    const AppLocalizations& texts = t();
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    auto* box = new QWidget;
    box->setObjectName(u"formulado"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(4);
    if (modo == linha) {
        // A missing part of the grade prints as 0, with no decimals.
        const auto grade = [](const std::optional<double>& v) { return semCasas(v.value_or(0.0)); };
        QLabel* disponivel = PlainLabel::make(
            texts.adubacaoResultadoFormulacaoDisponivel()
                + texts.adubacaoResultadoFormulaNpk(grade(a.plantioFormuladoN), grade(a.plantioFormuladoP),
                                                    grade(a.plantioFormuladoK)),
            14, QFont::Normal, Style::textStrong);
        disponivel->setObjectName(u"formulacaoDisponivel"_s);
        column->addWidget(disponivel);
        const std::optional<FormulatedDose> dose = a.getQtdFormuladoPlantio();
        QString quantidade = texts.adubacaoResultadoQuantidade();
        if (dose) {
            // The amount is shown without decimals and its per-metre figure with two, so 300 kg/ha
            // over 1000 m adds 300 g per metre.
            quantidade += semCasas(dose->qtdFormulado) + u" kg/ha"_s;
            const double metros = a.getMetrosLineares();
            if (metros > 0)
                quantidade += texts.adubacaoResultadoValorSecundario(duasFixas(dose->qtdFormulado / metros * 1000.0))
                              + u" "_s + texts.adubacaoResultadoUnidadeGMetro();
        } else {
            quantidade += DoubleFormat::kNoValue;
        }
        QLabel* q = PlainLabel::make(quantidade, 14, QFont::Normal, Style::textStrong);
        q->setObjectName(u"quantidadeFormulado"_s);
        column->addWidget(q);
        if (!dose) {
            // A stored formula that sizes no dose: why, never a quantity.
            QLabel* motivo = PlainLabel::make(a.motivoSemDoseFormuladoPlantio(texts).value_or(QString()), 12,
                                              QFont::Normal, Style::alert);
            motivo->setObjectName(u"semDoseFormulado"_s);
            column->addWidget(motivo);
        }
        return box;
    }
    // cova reads the plantio proportion, so cova and linha both use the plantio formulation
    // fields, while lanco has its own.
    const NpkProportion p = modo == cova ? a.getProporcaoFormuladoPlantio() : a.getProporcaoFormuladoLanco();
    column->addWidget(PlainLabel::make(texts.adubacaoResultadoProporcoes(), 14, QFont::Bold, Style::textStrong));
    column->addWidget(PlainLabel::divider());
    auto* grid = new QGridLayout;
    const QString siglas[3] = {texts.adubacaoResultadoSiglaN(), texts.adubacaoResultadoSiglaP(),
                               texts.adubacaoResultadoSiglaK()};
    const double valores[3] = {p.n, p.p, p.k};
    // The letters go in grid row 0 and the values in row 2; row 1 gets a divider across all three
    // columns, added after the loop.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(PlainLabel::make(siglas[i], 14, QFont::Bold, Style::textStrong, Qt::AlignCenter), 0, i);
        QLabel* v = PlainLabel::make(umaCasa(valores[i]), 14, QFont::Normal, Style::textStrong, Qt::AlignCenter);
        v->setObjectName(u"proporcao%1"_s.arg(i));
        grid->addWidget(v, 2, i);
    }
    auto* entre = PlainLabel::divider();
    grid->addWidget(entre, 1, 0, 1, 3);
    column->addLayout(grid);
    return box;
}
