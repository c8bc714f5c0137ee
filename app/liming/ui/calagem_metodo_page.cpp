/*
 * Builds the page shared by every liming method. It rebuilds the whole body on each changed signal
 * from its controller and on each language change. render lays out an inputs card filled by the
 * subclass's entradas, with a Calculate button only while there is no result. Once there is a
 * result, it adds a result card with the subclass's resultado and the estimate, report and save
 * buttons. Subclass constructors call iniciar, which renders, hands the analysis and record to the
 * controller, then starts the unsaved-edits watch.
 */
#include "liming/ui/calagem_metodo_page.h"

#include "catalogs/catalog_label_helper.h"
#include "common/async.h"
#include "common/double_format.h"
#include "kit/action_button.h"
#include "kit/input_field.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/form_card.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"
#include "liming/ui/botao_calagem.h"
#include "liming/ui/calagem_metodo_controller.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* cabecalho(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(u"calagemCabecalho"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(KitMetrics::font(17, QFont::Bold));
    label->setStyleSheet(Style::textColorCss(Style::emphasis));
    return label;
}
} // namespace

CalagemMetodoPage::CalagemMetodoPage(CalagemMetodoController* controller, QWidget* parent)
    : ScaffoldApp(parent), m_controller(controller)
{
    // The page takes ownership of the controller, so the controller is destroyed with the page.
    controller->setParent(this);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::canvas);
    connect(controller, &CalagemMetodoController::changed, this, &CalagemMetodoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalagemMetodoPage::render);
}

void CalagemMetodoPage::iniciar(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem)
{
    // The first render comes before initController; a restored record then renders again through
    // changed.
    acoes(appBar());
    render();
    m_controller->initController(std::move(analise), std::move(calagem), this);
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantMap row = c->registro().toMap();
        row.remove(u"uuid"_s); // a liming not yet saved gets a new one each time
        return UnsavedEdits::recordState(row);
    });
}

QString CalagemMetodoPage::mensagemResultado(const AppLocalizations& texts) const
{
    return texts.mensagemResultadoCalagem();
}

InputItem* CalagemMetodoPage::campo(const QString& label, std::optional<QString> value,
                                    std::optional<QString> subtitle, std::function<void()> onTap,
                                    std::function<void()> onClear, std::function<void()> onAdd)
{
    // Empty strings become no value, so the input shows as unfilled rather than as blank text.
    if (value && value->isEmpty())
        value.reset();
    if (subtitle && subtitle->isEmpty())
        subtitle.reset();
    return new InputItem({label, std::move(value), std::move(subtitle), std::move(onTap), std::move(onClear),
                          std::move(onAdd)});
}

InputItem* CalagemMetodoPage::campoCalcario(const QString& label, const std::optional<CalcarioApi>& calcario,
                                            std::function<void()> onTap, std::function<void()> onClear,
                                            std::function<void()> onAdd, bool percentual)
{
    const AppLocalizations& texts = t();
    std::optional<QString> valor;
    std::optional<QString> dica;
    if (calcario) {
        // The label falls back to the company when the catalogue gives no text for the lime.
        valor = CatalogLabelHelper::calcarioTipoLabel(texts, calcario);
        if (valor->isEmpty())
            valor = calcario->empresa;
        // The CaO and MgO hint shows only for a lime with a type or base code. percentual picks
        // two decimals with a percent sign over one decimal, and a missing content shows as zero.
        if (!calcario->tipo.isEmpty() || !calcario->baseCode.isEmpty()) {
            const auto teor = [&](std::optional<double> v) {
                return percentual ? DoubleFormat::toFormatWithTwoDecimals(v.value_or(0)) + u"%"_s
                                  : DoubleFormat::toFormatWithOneDecimal(v.value_or(0));
            };
            dica = teor(calcario->cao) + u" CaO - "_s + teor(calcario->mgo) + u" MgO"_s;
        }
    }
    return campo(label + u" *"_s, valor, dica, std::move(onTap), std::move(onClear), std::move(onAdd));
}

QWidget* CalagemMetodoPage::linhaDose(const QString& texto)
{
    auto* row = new QWidget;
    row->setObjectName(u"linhaDose"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* seta = new QLabel;
    seta->setPixmap(MaterialIcon::pixmap(MaterialIcon::arrowForward, 28, Style::accent));
    layout->addWidget(seta);
    auto* dose = new QLabel(texto);
    dose->setObjectName(u"doseCalagem"_s);
    dose->setTextFormat(Qt::PlainText);
    dose->setFont(KitMetrics::font(26, QFont::Bold));
    dose->setStyleSheet(Style::textColorCss(Style::accent));
    dose->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(dose, 1);
    return row;
}

QLabel* CalagemMetodoPage::texto(const QString& text, const QColor& color, int size, int weight)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(KitMetrics::font(size, weight));
    label->setStyleSheet(Style::textColorCss(color));
    return label;
}

void CalagemMetodoPage::render()
{
    // With no catalogue loaded the page is left as it is.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(titulo(*texts));
    CalagemMetodoController* c = m_controller;
    // A typed field that cleared the result keeps its focus across the rebuild.
    QString foco;
    // Walks up from the focused widget to this page and keeps the first named InputField's name,
    // because the rebuild replaces every widget in the body.
    for (QWidget* w = QApplication::focusWidget(); w && w != this && isAncestorOf(w); w = w->parentWidget())
        if (qobject_cast<InputField*>(w) && !w->objectName().isEmpty()) {
            foco = w->objectName();
            break;
        }

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"calagemScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#calagemScroll, QWidget#calagemMargin { background: transparent; }"_s);
    auto* margin = new QWidget;
    margin->setObjectName(u"calagemMargin"_s);
    auto* column = new QVBoxLayout(margin);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* entradasCard = new FormCard;
    entradasCard->setObjectName(u"calagemEntradas"_s);
    entradasCard->column()->setSpacing(8);
    entradasCard->addField(cabecalho(texts->dadosParaCalculo()));
    entradas(entradasCard->column(), *texts);
    // The Calculate button shows only while there is no result; an input change that clears the
    // result brings it back.
    if (!c->temResultado()) {
        // The tap calls without silent, so failing checks and missing doses show their messages.
        auto* calcular = new ActionButton(texts->calcular(), [this] { m_controller->calculaCalagem(this); });
        calcular->setObjectName(u"calcular"_s);
        entradasCard->column()->addSpacing(8);
        entradasCard->addField(calcular);
    }
    column->addWidget(entradasCard);

    if (c->temResultado()) {
        auto* card = new FormCard;
        card->setObjectName(u"calagemResultado"_s);
        card->column()->setSpacing(8);
        card->addField(cabecalho(texts->resultado()));
        card->addField(texto(mensagemResultado(*texts), Style::accentDark));
        // The warning shows only for a reopened record whose recalculated dose moved by half a
        // kilogram or more from the saved one.
        if (c->doseDifereDaSalva()) {
            QLabel* aviso = texto(texts->calagemDoseDifereDaSalva(), Style::errorText);
            aviso->setObjectName(u"calagemDoseDifere"_s);
            card->addField(aviso);
        }
        resultado(card->column(), *texts);
        card->column()->addSpacing(8);
        card->addField(botaoEvolucao([this] { Async::start(m_controller->navEstimativa(this)); }));
        card->addField(botaoRelatorioPdf([this] { Async::start(m_controller->navRelatorio(this)); }));
        card->addField(botaoSalvarCalagem([this] { Async::start(m_controller->salvarCalagem(this)); }));
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(margin);
    setBody(scroll);
    // Focus is found again by object name in the new body, with the cursor at the end, so typing
    // continues where it was.
    if (!foco.isEmpty())
        if (auto* campo = margin->findChild<InputField*>(foco)) {
            campo->lineEdit()->setFocus();
            campo->lineEdit()->end(false);
        }
}
