/*
 * Builds the tray lime calibration page from two parts. A fixed input card holds the equipment
 * name, the tray drawing and the four number inputs. A dynamic area below it is rebuilt on every
 * controller change. build runs at construction and again on each language change; it then calls
 * refresh, which also runs on every changed signal. refresh replaces the masses block and, once
 * results exist, adds the results block and the save button. The masses block shows one bar per
 * mass and a draggable weighing list whose moves and deletions go back to the controller, which
 * emits changed in turn.
 */
#include "calibration/ui/calcario_bandeja_page.h"

#include "calibration/ui/calcario_bandeja_controller.h"
#include "calibration/ui/lime_spreader_drawing.h"
#include "calibration/ui/vertical_chart.h"
#include "common/async.h"
#include "common/double_format.h"
#include "kit/action_button.h"
#include "kit/form_card.h"
#include "kit/input_number.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace CalcarioBandejaCalculo;

namespace {

QString dois(double value) { return DoubleFormat::toFormatWithTwoDecimals(value); }

// Plain text keeps a typed equipment name from being read as rich text; word wrap lets long
// captions fit the card's width.
QLabel* texto(const QString& text, const Style::TextStyle& style, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Style::apply(label, style);
    return label;
}

const Style::TextStyle kSubheading{15, QFont::Bold, Style::textBody};
const Style::TextStyle kHeading{17, QFont::Bold, Style::accentDark};

// A small result card: the title over the value and " kg/ha".
QWidget* cardItemResult(const QString& title, const QString& value, const QString& objectName)
{
    // The style sheet is scoped by object name, so it styles only this frame and not the labels
    // inside it.
    auto* card = new QFrame;
    card->setObjectName(objectName);
    card->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }"_s.arg(
        objectName, Style::css(Style::accentWash), Style::css(Style::divider)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(texto(title, {13, QFont::Normal, Style::textMuted}));
    QLabel* shown = texto(value + u" kg/ha"_s, {17, QFont::Bold, Style::textStrong});
    // The value label is named after the card plus Valor, for example resultadoDiferencaValor.
    shown->setObjectName(objectName + u"Valor"_s);
    column->addWidget(shown);
    return card;
}

} // namespace

CalcarioBandejaPage::CalcarioBandejaPage(std::optional<CalibracaoCalcarioBandejaApi> calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CalcarioBandejaController(this))
{
    setObjectName(u"calcarioBandejaPage"_s);
    setAppBar(new AppBarApp);
    m_controller->initController(calibracao);
    // The watcher reads the calibration's map through the controller pointer when it calls, so it
    // sees the current record rather than the one loaded here.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->calibracao.toMap()); });
    // A controller change redraws only the dynamic area, while a language change rebuilds the
    // whole page because every caption comes from the catalogue.
    connect(m_controller, &CalcarioBandejaController::changed, this, &CalcarioBandejaPage::refresh);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalcarioBandejaPage::build);
    build();
}

void CalcarioBandejaPage::build()
{
    // Without a catalogue nothing is built; build runs again on the next language change.
    if (!LocalizationScope::instance().catalogue())
        return;
    appBar()->setTitle(t().bandejas());
    // The actions are cleared first because build runs again on every language change.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, t().confirmarExclusao(),
                        [this] { Async::start(m_controller->onDeleteClick(this)); });

    CalcarioBandejaController* c = m_controller;
    auto* inputs = new FormCard(t().dadosParaCalculo(), {});
    inputs->addField(new InputText({&c->equipamento, t().equipamento() + u"*"_s,
                                    [c](const QString& s) { c->setEquipamento(s); }}));
    m_tray = new LimeSpreaderDrawing(LimeSpreaderDrawing::Kind::bandeja);
    m_tray->setObjectName(u"calcarioBandejaIlustracao"_s);
    // The drawing is fixed at 340 wide, with the height it asks for at that width.
    m_tray->setFixedSize(340, m_tray->heightForWidth(340));
    auto* trayRow = new QHBoxLayout;
    trayRow->addStretch(1);
    trayRow->addWidget(m_tray);
    trayRow->addStretch(1);
    auto* trayBox = new QWidget;
    trayBox->setLayout(trayRow);
    inputs->addField(trayBox);
    inputs->addField(texto(t().dadosDaBandeja(), kSubheading));
    inputs->addField(new InputNumber({&c->largura, t().larguraCm(), [c](double x) { c->setLargura(x); }}));
    inputs->addField(new InputNumber({&c->comprimento, t().comprimentoCm(), [c](double x) { c->setComprimento(x); }}));
    inputs->addField(texto(t().dadosEquipamento(), kSubheading));
    inputs->addField(new InputNumber({&c->velocidade, t().velocidadeKmH(), [c](double x) { c->setVelocidade(x); }}));
    inputs->addField(new InputNumber({&c->dosagem, t().dosagemKgHa(), [c](double x) { c->setDosagem(x); }}));

    m_dynamic = new QWidget;
    m_dynamic->setObjectName(u"calcarioBandejaResultados"_s);
    m_dynamicLayout = new QVBoxLayout(m_dynamic);
    m_dynamicLayout->setContentsMargins(0, 0, 0, 0);
    m_dynamicLayout->setSpacing(16);
    FormCard::install(this, {inputs, m_dynamic});
    // Fills the new dynamic area straight away, now that m_dynamic exists.
    refresh();
}

void CalcarioBandejaPage::refresh()
{
    // refresh can fire before build has made the dynamic area, or while there is no catalogue; in
    // both cases it waits for the next build.
    if (!m_dynamic || !LocalizationScope::instance().catalogue())
        return;
    const CalibracaoCalcarioBandejaApi& cal = m_controller->calibracao;
    // The drawing's edges show the length and the width in cm, or nothing when a value is absent.
    m_tray->setEdgeLabels(cal.comprimento ? dois(*cal.comprimento) + u" cm"_s : QString(),
                          cal.largura ? dois(*cal.largura) + u" cm"_s : QString());
    // The old blocks go after the event that asked for the refresh (a drop in
    // the weighing list, a tap on a button inside them) has finished.
    while (QLayoutItem* item = m_dynamicLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Cleared along with the old list, which is being deleted; a new block with no masses builds
    // no list and leaves it null.
    m_weighing = nullptr;
    m_dynamicLayout->addWidget(massesBlock());
    // The results and the save button appear only after calcular; any later change clears the
    // results, and this branch then drops them.
    if (cal.temResultado()) {
        m_dynamicLayout->addWidget(resultsBlock());
        auto* save = new SaveButton([this] { Async::start(m_controller->onSaveClick(this)); });
        m_dynamicLayout->addWidget(save);
    }
}

QWidget* CalcarioBandejaPage::massesBlock()
{
    const QList<double>& pesos = m_controller->calibracao.pesos;
    auto* card = new FormCard(QString(), {});
    card->heading()->hide();

    auto* head = new QHBoxLayout;
    head->addWidget(texto(t().pesoColetadoPorBandeja(), kSubheading), 1);
    auto* add = new QToolButton;
    add->setObjectName(u"calcarioBandejaAdicionarMassa"_s);
    add->setIcon(MaterialIcon::icon(MaterialIcon::addCircle, 30, Style::accent));
    add->setIconSize(QSize(30, 30));
    add->setAutoRaise(true);
    add->setCursor(Qt::PointingHandCursor);
    add->setToolTip(t().calcarioColetado());
    // The dialog loop runs as a coroutine started here, with this page as its parent and guard.
    connect(add, &QToolButton::clicked, this, [this] { Async::start(m_controller->addMassa(this)); });
    head->addWidget(add);
    auto* headBox = new QWidget;
    headBox->setLayout(head);
    card->addField(headBox);

    // The chart scrolls sideways when the bars outgrow the card.
    auto* bars = new QWidget;
    auto* barRow = new QHBoxLayout(bars);
    barRow->setContentsMargins(0, 4, 0, 0);
    barRow->setSpacing(4);
    // value(i) gives 0 if the fill list is shorter than the masses.
    const QList<double> fills = preenchimentos(pesos);
    for (qsizetype i = 0; i < pesos.size(); ++i)
        barRow->addWidget(new VerticalChart(fills.value(i), dois(pesos[i]) + u"g"_s));
    barRow->addStretch(1);
    auto* chart = new QScrollArea;
    chart->setObjectName(u"calcarioBandejaGrafico"_s);
    chart->setFrameShape(QFrame::NoFrame);
    chart->setWidgetResizable(true);
    chart->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart->setWidget(bars);
    // Vertical scrolling is off, so the area is fixed to the bars' height plus 16.
    chart->setFixedHeight(bars->sizeHint().height() + 16);
    chart->setStyleSheet(u"QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    card->addField(chart);

    // With no masses only the heading and the empty chart are shown: no list and no calculate
    // button.
    if (pesos.isEmpty())
        return card;

    card->addField(texto(t().listaPesagem(), kSubheading));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(8, 0, 8, 0);
    const QStringList columns = {t().ordem(), t().bandeja(), t().peso(), QString()};
    const QList<int> stretch = {1, 1, 2, 0};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        QLabel* l = texto(columns[i], {13, QFont::Bold, Style::textMuted});
        // The fourth header is blank above the delete buttons and fixed at their width of 36, so
        // the columns line up.
        if (i == 3)
            l->setFixedWidth(36);
        header->addWidget(l, stretch[i]);
    }
    auto* headerBox = new QWidget;
    headerBox->setLayout(header);
    card->addField(headerBox);

    // Rows are dragged by their handle; a drop moves the mass and clears the results.
    m_weighing = new QListWidget;
    m_weighing->setObjectName(u"calcarioBandejaListaPesagem"_s);
    m_weighing->setDragDropMode(QAbstractItemView::InternalMove);
    m_weighing->setDefaultDropAction(Qt::MoveAction);
    m_weighing->setSelectionMode(QAbstractItemView::SingleSelection);
    m_weighing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_weighing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_weighing->setFrameShape(QFrame::NoFrame);
    m_weighing->setStyleSheet(u"QListWidget { background: transparent; } QListWidget::item:selected { background: %1; }"_s.arg(
        Style::css(Style::accentTint)));
    constexpr int kRow = 44;
    for (qsizetype i = 0; i < pesos.size(); ++i) {
        auto* item = new QListWidgetItem(m_weighing);
        item->setSizeHint(QSize(0, kRow));
        // Rows alternate, starting with surfaceDim on the first.
        item->setBackground(i % 2 ? Style::surface : Style::surfaceDim);
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        auto* handle = new QLabel(u"\u2630"_s);
        Style::apply(handle, {16, QFont::Normal, Style::textHint});
        handle->setCursor(Qt::OpenHandCursor);
        line->addWidget(handle, 1);
        // The order shown counts from 1, so the third mass reads 3.
        line->addWidget(texto(QString::number(i + 1), Style::Text::body), 1);
        line->addWidget(texto(dois(pesos[i]) + u"g"_s, Style::Text::body), 2);
        auto* remove = new QToolButton;
        remove->setObjectName(u"calcarioBandejaExcluirMassa"_s);
        remove->setIcon(MaterialIcon::icon(MaterialIcon::deleteIcon, 22, Style::alert));
        remove->setAutoRaise(true);
        remove->setFixedWidth(36);
        remove->setCursor(Qt::PointingHandCursor);
        // The index is captured when the row is built; the list is rebuilt after each change, so
        // it stays the mass's current position.
        connect(remove, &QToolButton::clicked, this, [this, i] { m_controller->deleteMassa(i); });
        line->addWidget(remove);
        m_weighing->setItemWidget(item, row);
    }
    // Scrolling is off, so the list is as tall as its rows: 5 masses give 5 · 44 + 4 = 224.
    m_weighing->setFixedHeight(int(pesos.size()) * kRow + 4);
    // With single selection a drag moves one row, so only its start and the drop row are passed
    // on.
    connect(m_weighing->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // Deferred: the list is rebuilt, and must not go while it is still dropping.
                QTimer::singleShot(0, m_controller, [c = m_controller, start, row] { c->reorderMassas(start, row); });
            });
    card->addField(m_weighing);

    // The calculate button shows only while there are no results.
    if (!m_controller->calibracao.temResultado()) {
        auto* calcular = new ActionButton(t().calcular(), [this] { m_controller->calcular(this); });
        calcular->setObjectName(u"calcarioBandejaCalcular"_s);
        card->addField(calcular);
    }
    return card;
}

QWidget* CalcarioBandejaPage::resultsBlock()
{
    const CalibracaoCalcarioBandejaApi& cal = m_controller->calibracao;
    // An absent difference is taken as 0.
    const double diferenca = cal.diferenca.value_or(0);
    auto* card = new FormCard(t().resultado(), {});

    auto* cards = new QHBoxLayout;
    cards->setSpacing(10);
    cards->addWidget(cardItemResult(t().dosagemAtual(), dois(cal.dosagemAtual.value_or(0)), u"resultadoDosagemAtual"_s), 1);
    cards->addWidget(cardItemResult(t().dosagemPretendida(), dois(cal.dosagem.value_or(0)), u"resultadoDosagemPretendida"_s), 1);
    QString titulo;
    // The third card's title follows the class tipoDiferenca gives the difference: excess,
    // deficiency or equal.
    switch (tipoDiferenca(diferenca)) {
    case TipoDiferenca::excesso:
        titulo = t().excessoCalcario();
        break;
    case TipoDiferenca::deficiencia:
        titulo = t().deficienciaCalcario();
        break;
    case TipoDiferenca::igual:
        titulo = t().diferenca();
        break;
    }
    // A positive difference gets a leading plus sign; 0 and negative differences get none.
    cards->addWidget(cardItemResult(titulo, (diferenca > 0 ? u"+"_s : QString()) + dois(diferenca), u"resultadoDiferenca"_s), 1);
    auto* cardsBox = new QWidget;
    cardsBox->setLayout(cards);
    card->addField(cardsBox);

    card->addField(texto(t().recomendacoes(), kHeading));
    // The desired dose with its unit and a trailing comma, shared by both recommendation
    // sentences.
    const QString alvo = dois(cal.dosagem.value_or(0)) + u" kg/ha, "_s;
    auto* velocidade = texto(u"# "_s + t().ajusteVelocidade(), kSubheading);
    card->addField(velocidade);
    // The current speed and velocidadeIdeal are each formatted from 0 when absent.
    QLabel* linhaVelocidade =
        texto(t().paraAtingirUmaTaxaDeAplicacaoDe() + u" "_s + alvo + t().recomendadoAlterarAVelocidadeDeAplicacaoDe() +
                  u" "_s + dois(cal.velocidade.value_or(0)) + u" km/h "_s + t().para() + u" "_s +
                  dois(cal.velocidadeIdeal.value_or(0)) + u" km/h"_s,
              Style::Text::body);
    linhaVelocidade->setObjectName(u"recomendacaoVelocidade"_s);
    card->addField(linhaVelocidade);
    card->addField(texto(u"# "_s + t().ajustandoProporcaoDeSaida(), kSubheading));
    // reduzir from sentidoDe gives the reduce wording; any other answer gives increase.
    const QString sentido = sentidoDe(diferenca) == Sentido::reduzir ? t().reduzir() : t().aumentar();
    // The opening percentage is formatted from 0 when absent.
    QLabel* linhaAbertura = texto(t().paraAtingirUmaTaxaDeAplicacaoDe() + u" "_s + alvo + t().eRecomendado() + u" "_s +
                                      sentido + u" "_s + t().aAberturaDoEquipamentoEm() + u" "_s +
                                      dois(cal.porcentagem.value_or(0)) + u" % "_s,
                                  Style::Text::body);
    linhaAbertura->setObjectName(u"recomendacaoAbertura"_s);
    card->addField(linhaAbertura);
    return card;
}
