/*
 * Builds the filter page: a scrolling column with the period picker, the date boxes the chosen
 * period needs and one InputItem per configured field, above a row with the clear and apply
 * buttons. All filter state lives in the ControladorFiltroDinamico created here as the page's
 * child. The widgets only forward taps to it, and render repaints them whenever it emits changed
 * or the language changes. render rebuilds every input's Args, tap and clear callbacks included,
 * from the controller's resultado, so the widgets keep no state of their own.
 */
#include "kit/filtro_dinamico_page.h"

#include "kit/style.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/app_bar_app.h"
#include "kit/filtro_dinamico_controller.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PaginaFiltroDinamico::PaginaFiltroDinamico(QList<ConfiguracaoCampoFiltroDinamico> campos, const QString& titulo,
                                           ResultadoFiltroDinamico resultadoInicial, QWidget* parent)
    : ScaffoldApp(parent), m_tituloDado(titulo)
{
    setObjectName(u"paginaFiltroDinamico"_s);
    // The controller takes the field list and the starting result; the page keeps no copy and
    // reads campos() back from it, so the field order used here and in render is the controller's.
    m_controlador = new ControladorFiltroDinamico(std::move(campos), TextosFiltroDinamico::doCatalogo(),
                                                  std::move(resultadoInicial), this);
    setAppBar(new AppBarApp(QString()));

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(16, 16, 16, 16);
    bodyColumn->setSpacing(12);

    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clears the background of the scroll area and of the content widget it holds, so the page's
    // own background shows behind the fields.
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_periodoCaption = new QLabel(content);
    m_periodoCaption->setObjectName(u"filtroPeriodoCaption"_s);
    m_periodoCaption->setTextFormat(Qt::PlainText);
    m_periodoCaption->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 14), QFont::DemiBold));
    m_periodoCaption->setStyleSheet(Style::textColorCss(Style::textBody));
    column->addWidget(m_periodoCaption);

    QPointer<PaginaFiltroDinamico> self(this);
    m_periodo = new InputItem({.label = m_controlador->textos().tituloTipoData}, content);
    m_periodo->setObjectName(u"filtroPeriodo"_s);
    column->addWidget(m_periodo);

    // The boxes are made without a parent; the loop below adds them to the column, which parents
    // them to content. render decides from the period type whether each one shows.
    m_dataReferencia = makeDateBox("filtroDataReferencia");
    m_dataInicial = makeDateBox("filtroDataInicial");
    m_dataFinal = makeDateBox("filtroDataFinal");
    // Each box only starts the controller's picker for its date through Async::start; the page
    // neither waits for nor reads the task's result here.
    connect(m_dataReferencia, &QPushButton::clicked, this,
            [this] { Async::start(m_controlador->selecionarDataReferencia(this)); });
    connect(m_dataInicial, &QPushButton::clicked, this,
            [this] { Async::start(m_controlador->selecionarDataInicial(this)); });
    connect(m_dataFinal, &QPushButton::clicked, this,
            [this] { Async::start(m_controlador->selecionarDataFinal(this)); });
    for (QPushButton* box : {m_dataReferencia, m_dataInicial, m_dataFinal}) {
        column->addSpacing(4);
        column->addWidget(box);
    }
    column->addSpacing(20);

    // One InputItem per field, in campos() order. render pairs m_campoInputs[i] with campos()[i],
    // so that order and count must stay as built here. A field whose chave is k gets the object
    // name filtroCampo_k.
    for (int i = 0; i < m_controlador->campos().size(); ++i) {
        auto* input = new InputItem({.label = m_controlador->campos().at(i).rotulo}, content);
        input->setObjectName(u"filtroCampo_"_s + m_controlador->campos().at(i).chave);
        column->addWidget(input);
        column->addSpacing(14);
        m_campoInputs.append(input);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    bodyColumn->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_limpar = new QPushButton(body);
    m_limpar->setObjectName(u"filtroLimpar"_s);
    m_limpar->setCursor(Qt::PointingHandCursor);
    m_limpar->setMinimumHeight(44);
    // Outlined button: %1, accent, colours the text and border; %2, surface, is the fill; %3,
    // accent at 10% alpha, is the pressed fill.
    m_limpar->setStyleSheet(u"QPushButton { background: %2; color: %1; border: 1px solid %1; border-radius: 8px;"
                            " padding: 0 16px; min-height: 44px; font-weight: 600; }"
                            "QPushButton:pressed { background: %3; }"
                            "QPushButton:focus { border: 2px solid %1; }"_s.arg(
                                Style::css(Style::accent), Style::css(Style::surface), Style::cssAlpha(Style::accent, 0.10)));
    m_aplicar = new QPushButton(body);
    m_aplicar->setObjectName(u"filtroAplicar"_s);
    m_aplicar->setCursor(Qt::PointingHandCursor);
    m_aplicar->setMinimumHeight(44);
    // The first arg call fills %1 to %3. %4 is then the lowest placeholder left, so the second arg
    // call puts onAccent in as the text colour.
    m_aplicar->setStyleSheet(u"QPushButton { background: %1; color: %4; border: none; border-radius: 8px;"
                             " padding: 0 16px; min-height: 44px; font-weight: 600; }"
                             "QPushButton:pressed { background: %2; }"
                             "QPushButton:focus { border: 2px solid %3; }"_s.arg(
                                 Style::css(Style::accent), Style::css(Style::accentDark), Style::cssShade(0.25)).arg(Style::css(Style::onAccent)));
    for (QPushButton* b : {m_limpar, m_aplicar})
        b->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 14), QFont::DemiBold));
    buttons->addWidget(m_limpar, 1);
    buttons->addWidget(m_aplicar, 1);
    bodyColumn->addLayout(buttons);
    connect(m_limpar, &QPushButton::clicked, m_controlador, &ControladorFiltroDinamico::limparFiltros);
    connect(m_aplicar, &QPushButton::clicked, this, &PaginaFiltroDinamico::aplicar);
    setBody(body);

    connect(m_controlador, &ControladorFiltroDinamico::changed, this, &PaginaFiltroDinamico::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &PaginaFiltroDinamico::retranslate);
    // Must run after every widget exists, since it sets their texts and then calls render for the
    // first full paint.
    retranslate();
}

// Runs in the destructor body, before Qt deletes the page's children, so the controller and the
// widgets still exist when descartar is called.
PaginaFiltroDinamico::~PaginaFiltroDinamico() { m_controlador->descartar(); }

// A left-aligned button with a calendar icon; render fills in its text. %1, accent, is used only
// for the focus border; %2 to %7 are the resting, hover and pressed colours.
QPushButton* PaginaFiltroDinamico::makeDateBox(const char* objectName)
{
    auto* box = new QPushButton;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setCursor(Qt::PointingHandCursor);
    box->setMinimumHeight(48);
    box->setIcon(MaterialIcon::icon(MaterialIcon::calendarToday, 20, Style::textSecondary));
    box->setIconSize(QSize(20, 20));
    box->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 14)));
    box->setStyleSheet(u"QPushButton { background: %2; color: %3; border: 1px solid %4;"
                       " border-radius: 8px; padding: 0 12px; min-height: 46px; text-align: left; font-weight: 400; }"
                       "QPushButton:hover { border-color: %5; background: %6; }"
                       "QPushButton:pressed { background: %7; }"
                       "QPushButton:focus { border: 2px solid %1; }"_s.arg(
                           Style::css(Style::accent), Style::css(Style::surface), Style::css(Style::textBody),
                           Style::css(Style::border), Style::css(Style::borderFocus), Style::css(Style::surfaceHover),
                           Style::css(Style::surfacePressed)));
    return box;
}

// The app bar shows the given title, or the catalogue's title when the page was built with an
// empty one. render then redoes the texts that depend on the result.
void PaginaFiltroDinamico::retranslate()
{
    const AppLocalizations& texts = t();
    appBar()->setTitle(m_tituloDado.isEmpty() ? texts.filtroDinamicoTitulo() : m_tituloDado);
    m_periodoCaption->setText(texts.filtroDinamicoPeriodo());
    m_limpar->setText(texts.mapaAreaLimpar());
    m_aplicar->setText(texts.filtroDinamicoBotaoAplicar());
    render();
}

// Safe to run any number of times, since it rebuilds every Args from the current result. The
// callbacks capture a QPointer to the page and do nothing once the page is gone, because they may
// run after it is destroyed.
void PaginaFiltroDinamico::render()
{
    const AppLocalizations& texts = t();
    const ResultadoFiltroDinamico& r = m_controlador->resultado();
    QPointer<PaginaFiltroDinamico> self(this);
    InputItem::Args periodo;
    periodo.label = m_controlador->textos().tituloTipoData;
    periodo.value = m_controlador->textos().texto(r.tipoData);
    periodo.onTap = [self] {
        if (self)
            Async::start(self->m_controlador->selecionarTipoData(self));
    };
    if (r.tipoData != TipoFiltroDataDinamico::todos)
        periodo.onClear = [self] {
            if (self)
                self->m_controlador->limparTipoData();
        };
    m_periodo->setArgs(periodo);

    // Example: a caption C with no date gives "C: " followed by filtroDinamicoSelecionar; with a
    // date, formatarData's text takes the selecionar text's place.
    const auto boxText = [&texts](const QString& caption, const std::optional<QDateTime>& date) {
        return caption + u": "_s +
               (date ? ControladorFiltroDinamico::formatarData(*date) : texts.filtroDinamicoSelecionar());
    };
    const bool referencia = r.tipoData == TipoFiltroDataDinamico::dia || r.tipoData == TipoFiltroDataDinamico::semana ||
                            r.tipoData == TipoFiltroDataDinamico::mes;
    const bool intervalo = r.tipoData == TipoFiltroDataDinamico::intervaloPersonalizado;
    // The texts are set even on hidden boxes, so a box already reads right when a later period
    // change shows it.
    m_dataReferencia->setText(boxText(texts.filtroDinamicoDataReferencia(), r.dataReferencia));
    m_dataInicial->setText(boxText(texts.filtroDinamicoDataInicial(), r.dataInicial));
    m_dataFinal->setText(boxText(texts.filtroDinamicoDataFinal(), r.dataFinal));
    m_dataReferencia->setVisible(referencia);
    m_dataInicial->setVisible(intervalo);
    m_dataFinal->setVisible(intervalo);

    for (int i = 0; i < m_campoInputs.size(); ++i) {
        const ConfiguracaoCampoFiltroDinamico campo = m_controlador->campos().at(i);
        const bool selecionado = m_controlador->possuiSelecaoNoCampo(campo);
        InputItem::Args args;
        args.label = campo.rotulo;
        // A field without a selection shows the catalogue's "all" text and gets no clear action.
        args.value = selecionado ? m_controlador->obterValorCampoSelecao(campo) : texts.filtroDinamicoTipoTodos();
        args.onTap = [self, campo] {
            if (self)
                Async::start(self->m_controlador->selecionarOpcaoCampo(self, campo));
        };
        if (selecionado)
            args.onClear = [self, campo] {
                if (self)
                    self->m_controlador->limparSelecaoCampo(campo);
            };
        m_campoInputs.at(i)->setArgs(args);
    }
}

// The result handed back is whatever obterResultadoAplicado builds from the controller's state at
// the moment of the tap.
void PaginaFiltroDinamico::aplicar() { Nav::pop(this, m_controlador->obterResultadoAplicado()); }
