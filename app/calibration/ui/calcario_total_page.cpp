/*
 * Builds the total-collection page from its controller: an input card whose fields call the
 * controller's setters, a centred tractor drawing, and a recommendation card that also carries the
 * save action. build runs at construction and again on every language change, recreating the
 * cards. refresh runs on each controller change and copies the current record into the drawing's
 * captions and the recommendation lines, hiding that card until a recommendation is available.
 */
#include "calibration/ui/calcario_total_page.h"

#include "calibration/ui/calcario_total_controller.h"
#include "calibration/ui/lime_spreader_drawing.h"
#include "common/async.h"
#include "common/double_format.h"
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

using namespace Qt::StringLiterals;

namespace {

QString dois(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}

// Lays two fields side by side at equal stretch. With no right field a stretch takes its place, so
// a lone field keeps half the row, like the paired ones.
QWidget* pair(QWidget* left, QWidget* right)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(left, 1);
    if (right)
        row->addWidget(right, 1);
    else
        row->addStretch(1);
    return box;
}

} // namespace

CalcarioTotalPage::CalcarioTotalPage(std::optional<CalibracaoCalcarioTotalApi> calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CalcarioTotalController(this))
{
    setObjectName(u"calcarioTotalPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);
    // The record is loaded before the unsaved-edits watcher is set up, and the watcher reads the
    // record's map rather than the typed texts.
    m_controller->initController(calibracao);
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->calibracao.toMap()); });
    connect(m_controller, &CalcarioTotalController::changed, this, &CalcarioTotalPage::refresh);
    // A language change rebuilds the whole page, since every label is taken from the catalogue
    // when the page is built.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalcarioTotalPage::build);
    build();
}

void CalcarioTotalPage::build()
{
    // With no catalogue there are no texts yet, so building waits for the language change signal.
    if (!LocalizationScope::instance().catalogue())
        return;
    appBar()->setTitle(t().calibracao());
    // Cleared first because build repeats on each language change and would otherwise add the
    // action again.
    appBar()->clearActions();
    // Only a calibration already stored has an id, so only it gets the delete action.
    if (m_controller->salva())
        appBar()->addAction(MaterialIcon::deleteIcon, t().confirmarExclusao(),
                            [this] { Async::start(m_controller->onDeleteClick(this)); });

    CalcarioTotalController* c = m_controller;
    auto* inputs = new FormCard(t().dadosParaCalculo(), {});
    inputs->addField(
        new InputText({&c->equipamento, t().equipamento() + u"*"_s, [c](const QString& s) { c->setEquimento(s); }}));
    inputs->addField(pair(new InputNumber({&c->distancia, t().distancia() + u" ("_s + t().unidadeMetroAbrev() + u")"_s,
                                           [c](double x) { c->setDistancia(x); }}),
                          new InputNumber({&c->tempo, t().tempo() + u" ("_s + t().novaCalibracaoUnidadeSegundo() + u")"_s,
                                           [c](double x) { c->setTempo(x); }})));
    inputs->addField(pair(new InputNumber({&c->velocidade, t().velocidadeKmH() + u"*"_s,
                                           [c](double x) { c->setVelocidade(x); }}),
                          nullptr));
    inputs->addField(pair(new InputNumber({&c->dosagem, t().dosagemKgHa() + u"*"_s, [c](double x) { c->setDosagem(x); }}),
                          new InputNumber({&c->faixa, t().faixaAplicacao() + u"*"_s, [c](double x) { c->setFaixa(x); }})));
    inputs->addField(pair(new InputNumber({&c->pesoColeta, t().pesoColetadoOuSerColetado(),
                                           [c](double x) { c->setPesoColeta(x); }}),
                          nullptr));

    auto* picture = new FormCard(QString(), {});
    picture->heading()->hide();
    m_drawing = new LimeSpreaderDrawing(LimeSpreaderDrawing::Kind::trator);
    m_drawing->setObjectName(u"calcarioTotalIlustracao"_s);
    // Fixed at 560 pixels wide, with the height the drawing asks for at that width, so its
    // proportions hold.
    m_drawing->setFixedSize(560, m_drawing->heightForWidth(560));
    auto* centred = new QWidget;
    auto* row = new QHBoxLayout(centred);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(m_drawing);
    row->addStretch(1);
    picture->addField(centred);

    auto* recommendation = new FormCard(t().recomendacao(), [this] { Async::start(m_controller->onSaveClick(this)); });
    m_speedLine = new QLabel;
    m_speedLine->setWordWrap(true);
    Style::apply(m_speedLine, Style::Text::body);
    m_massLine = new QLabel;
    m_massLine->setWordWrap(true);
    Style::apply(m_massLine, {15, QFont::Bold, Style::textStrong});
    recommendation->addField(m_speedLine);
    recommendation->addField(m_massLine);
    // Kept so refresh can show or hide the card as a whole.
    m_recommendation = recommendation;

    FormCard::install(this, {inputs, picture, recommendation});
    refresh();
}

void CalcarioTotalPage::refresh()
{
    // changed can arrive before the first successful build, when there is no drawing to update
    // yet.
    if (!m_drawing || !LocalizationScope::instance().catalogue())
        return;
    const CalibracaoCalcarioTotalApi& cal = m_controller->calibracao;
    // The swath text is built once and used both in the drawing's caption and at the end of the
    // speed line; an unknown swath leaves both blank.
    const QString faixa = cal.faixa ? dois(cal.faixa) + u" "_s + t().unidadeMetroAbrev() : QString();
    m_drawing->setCaptions(
        {t().velocidade(), cal.velocidade ? dois(cal.velocidade) + u" "_s + t().novaCalibracaoUnidadeKmH() : QString()},
        {t().dosagem(), cal.dosagem ? dois(cal.dosagem) + u" "_s + t().adubacaoResultadoUnidadeKgHa() : QString()},
        {t().faixaAplicacao(), faixa});
    // The card stays hidden while the calculator lacks a value it needs, so the lines below are
    // written only when their numbers exist.
    const bool shown = m_controller->recomendacaoDisponivel();
    m_recommendation->setVisible(shown);
    if (shown) {
        m_speedLine->setText(t().paraVelocidade(dois(cal.velocidade)) + faixa);
        // The mass with its unit and the run it is collected over.
        m_massLine->setText(t().deveSeColetarEmDistancia(dois(cal.pesoColeta), dois(cal.distancia)));
    }
}
