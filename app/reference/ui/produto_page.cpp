/*
 * Builds the sheet of one product. A TintedAppBar and a band in the product's colour hold a skull
 * badge and the toxicological class, followed by the brand, a situation icon and the product's
 * text fields. At the bottom sits either a spinner or a button that opens the product's crops. The
 * constructor hands the product to a ProdutoController, whose initController runs through
 * Async::start. render runs only on the controller's changed signal or a language change, so the
 * body stays empty until one of them fires. Each render builds a fresh content widget from the
 * controller's fito and swaps it into the scroll area.
 */
#include "reference/ui/produto_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/progress_spinner.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "reference/produto_controller.h"
#include "reference/ui/produto_culturas_problemas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// The app bar in the product's toxicity colour.
class TintedAppBar : public AppBarApp {
public:
    // The colour is fixed at construction; later renders never change it.
    explicit TintedAppBar(const QColor& color) : m_color(color) {}

protected:
    // The base class's paintEvent is not called, so the bar's own background painting is replaced
    // by a flat fill of its whole rectangle; its child widgets still paint over it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_color);
    }

private:
    QColor m_color;
};

// A centred, pixmap-only label; render uses it for the active or inactive situation icon.
QLabel* pixmapLabel(const QPixmap& pixmap)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// "LABEL: value" on one line, the label bold.
QLabel* inlineField(const QString& label, const QString& value, const QString& name)
{
    QLabel* text = PlainLabel::make(QString(), 12, QFont::Normal, Style::textStrong);
    text->setObjectName(name);
    text->setTextFormat(Qt::RichText);
    // Both parts are HTML-escaped, so characters such as < or & in product data show literally in
    // the rich text. No separator is inserted, so any colon or space must come from the label
    // string itself.
    text->setText(u"<b>%1</b>%2"_s.arg(label.toHtmlEscaped(), value.toHtmlEscaped()));
    return text;
}

} // namespace

// When the "skull" asset exists it is used as is; otherwise the badge is drawn below with painter
// paths in the given colour.
QPixmap ProdutoPage::caveira(int size, const QColor& color)
{
    if (AssetPicture::exists(u"skull"_s))
        return AssetPicture::pixmap(u"skull"_s, size, MaterialIcon::warning, color);
    // The image is drawn at twice the logical size: size 40 gives an 80 by 80 pixel image shown as
    // 40 by 40.
    const qreal dpr = 2;
    QPixmap out(QSize(size, size) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a fraction of the size; with s = 40 the cranium ellipse starts at (5.6,
    // 2.4) and is 28.8 by 25.6.
    const qreal s = size;
    // The cranium and the jaw in one outline, the eyes and the nose cut out of it.
    QPainterPath head;
    head.addEllipse(QRectF(s * 0.14, s * 0.06, s * 0.72, s * 0.64));
    head.addRoundedRect(QRectF(s * 0.30, s * 0.56, s * 0.40, s * 0.30), s * 0.06, s * 0.06);
    // With the winding rule, the overlap of the ellipse and the jaw rectangle stays filled.
    // simplified() below then merges them into one outline before the holes are subtracted.
    head.setFillRule(Qt::WindingFill);
    QPainterPath holes;
    holes.addEllipse(QRectF(s * 0.26, s * 0.32, s * 0.18, s * 0.18));
    holes.addEllipse(QRectF(s * 0.56, s * 0.32, s * 0.18, s * 0.18));
    QPolygonF nose;
    nose << QPointF(s * 0.5, s * 0.52) << QPointF(s * 0.45, s * 0.62) << QPointF(s * 0.55, s * 0.62);
    holes.addPolygon(nose);
    // Three narrow gaps between the teeth. For i = 1..3 they are centred at 0.40, 0.50 and 0.60 of
    // the width, each 0.024 wide, running from 0.72 down to 0.86, the bottom of the jaw rectangle
    // (0.56 + 0.30).
    for (int i = 1; i <= 3; ++i)
        holes.addRect(QRectF(s * (0.30 + 0.10 * i) - s * 0.012, s * 0.72, s * 0.024, s * 0.14));
    p.fillPath(head.simplified().subtracted(holes), color);
    return out;
}

ProdutoPage::ProdutoPage(FitossanitarioApi produto, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ProdutoController(this)), m_scroll(new QScrollArea)
{
    setObjectName(u"produtoPage"_s);
    // Read here, before the product is moved into the controller at the end of the constructor.
    const QColor color = produto.color();
    setAppBar(new TintedAppBar(color));
    setBackgroundColor(Style::surface);
    m_scroll->setObjectName(u"produtoScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // Transparent so the page's surface colour shows behind the content.
    m_scroll->setStyleSheet(u"QScrollArea#produtoScroll { background: transparent; }"_s);
    setBody(m_scroll);
    // Both the controller's data and a language change rebuild the whole body.
    connect(m_controller, &ProdutoController::changed, this, &ProdutoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ProdutoPage::render);
    // The error snack bar appears only while a catalogue is loaded; without one, a failure shows
    // nothing.
    connect(m_controller, &ProdutoController::falha, this, [this] {
        if (const AppLocalizations* t = LocalizationScope::instance().catalogue().get())
            SnackBarApp::show(this, t->fitossanitarioErroConsulta(), Status::error, 6);
    });
    // The product moves into the controller, which reports back only through changed and falha.
    Async::start(m_controller->initController(std::move(produto)));
}

void ProdutoPage::render()
{
    // Without a catalogue the previous body is left in place.
    const AppLocalizations* t = LocalizationScope::instance().catalogue().get();
    if (!t)
        return;
    appBar()->setTitle(t->fitossanitarioProdutoInfoTitulo());
    const ProdutoController& c = *m_controller;
    const FitossanitarioApi& fito = c.fito;
    const QColor color = fito.color();

    auto* content = new QWidget;
    content->setObjectName(u"produtoContent"_s);
    content->setStyleSheet(u"QWidget#produtoContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The band of the toxicological class.
    auto* band = new QWidget;
    band->setObjectName(u"produtoFaixa"_s);
    band->setAttribute(Qt::WA_StyledBackground);
    // The band takes the colour of the controller's current fito on every render, independently of
    // the app bar's colour fixed at construction.
    band->setStyleSheet(u"QWidget#produtoFaixa { background: %1; }"_s.arg(Style::css(color)));
    auto* bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(10, 10, 10, 10);
    bandColumn->setSpacing(6);
    auto* badge = new QLabel;
    badge->setObjectName(u"produtoCaveira"_s);
    badge->setFixedSize(60, 60);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(caveira(40, Style::iconDark));
    // A 30px radius on the fixed 60 by 60 label makes a circle, with the 40px skull centred in it.
    badge->setStyleSheet(u"QLabel#produtoCaveira { background: %1; border-radius: 30px; }"_s.arg(Style::css(Style::surface)));
    bandColumn->addWidget(badge, 0, Qt::AlignHCenter);
    QLabel* toxicologica = PlainLabel::make(ProdutoController::semControle(fito.CLASSE_TOXICOLOGICA), 10, QFont::Bold,
                                            Style::onAccent, Qt::AlignCenter);
    toxicologica->setObjectName(u"produtoClasseToxicologica"_s);
    bandColumn->addWidget(toxicologica);
    column->addWidget(band);

    auto* body = new QWidget;
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(16, 16, 16, 16);
    fields->setSpacing(0);
    auto* top = new QHBoxLayout;
    QLabel* marca = PlainLabel::make(fito.MARCA_COMERCIAL, 22, QFont::ExtraBold, Style::textStrong);
    marca->setObjectName(u"produtoMarca"_s);
    // The brand takes all spare width, pushing the situation column to the right edge.
    top->addWidget(marca, 1);
    auto* situacao = new QVBoxLayout;
    situacao->setSpacing(2);
    situacao->addWidget(PlainLabel::make(t->fitossanitarioProdutoSituacao(), 10, QFont::Normal, Style::textStrong,
                                         Qt::AlignHCenter));
    const bool ativa = ProdutoController::situacaoAtiva(fito.SITUACAO);
    QLabel* icon = pixmapLabel(ativa ? MaterialIcon::pixmap(MaterialIcon::checkBox, 28, Style::success)
                                     : MaterialIcon::pixmap(MaterialIcon::disabledByDefault, 28, Style::error));
    // The object name follows the situation, so the two states can be told apart by name as well
    // as by icon.
    icon->setObjectName(ativa ? u"produtoSituacaoAtiva"_s : u"produtoSituacaoInativa"_s);
    situacao->addWidget(icon);
    top->addLayout(situacao);
    fields->addLayout(top);
    fields->addSpacing(6);
    fields->addWidget(PlainLabel::divider());
    fields->addSpacing(6);
    fields->addWidget(PlainLabel::make(t->fitossanitarioProdutoComposicao(), 12, QFont::Bold, Style::textStrong));
    fields->addWidget(PlainLabel::make(fito.INGREDIENTE_ATIVO, 12, QFont::Normal, Style::textStrong));
    fields->addSpacing(10);
    fields->addWidget(inlineField(t->fitossanitarioProdutoClasse(), fito.CLASSE, u"produtoCampoClasse"_s));
    fields->addSpacing(10);
    fields->addWidget(inlineField(t->fitossanitarioProdutoModoAcao(), fito.MODO_DE_ACAO, u"produtoCampoModoAcao"_s));
    fields->addSpacing(10);
    fields->addWidget(PlainLabel::make(t->fitossanitarioProdutoTipoFormulacao(), 12, QFont::Bold, Style::textStrong));
    fields->addWidget(PlainLabel::make(fito.FORMULACAO, 12, QFont::Normal, Style::textStrong));
    fields->addSpacing(10);
    fields->addWidget(PlainLabel::make(t->fitossanitarioProdutoTitularRegistro(), 12, QFont::Bold, Style::textStrong));
    QLabel* titular = PlainLabel::make(ProdutoController::semControle(fito.TITULAR_DE_REGISTRO), 12, QFont::Normal,
                                       Style::textStrong);
    titular->setObjectName(u"produtoTitular"_s);
    fields->addWidget(titular);
    fields->addSpacing(25);
    // While loading, a spinner in the product's colour stands where the button goes; the next
    // changed signal replaces it.
    if (c.carregando) {
        fields->addWidget(new ProgressSpinner(nullptr, 36, color), 0, Qt::AlignHCenter);
    } else {
        // The button starts verCulturas as a detached task and does not await the push.
        auto* ver = new ActionButton(t->fitossanitarioProdutoVerCulturas(), [this] { Async::start(verCulturas()); });
        ver->setObjectName(u"produtoVerCulturas"_s);
        fields->addWidget(ver);
    }
    column->addWidget(body);
    column->addStretch(1);
    // The old body is released from the scroll area and deleted from the event loop, not at once,
    // so a widget of it still inside an event handler is not destroyed beneath itself.
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(content);
}

QCoro::Task<> ProdutoPage::verCulturas()
{
    QWidget* context = this;
    // The new page gets the controller's pragasPorCultura as they stand at the moment of the
    // click, and the brand name without surrounding spaces.
    QWidget* page = new ProdutoCulturasProblemas(m_controller->pragasPorCultura, m_controller->fito.MARCA_COMERCIAL.trimmed());
    co_await Nav::push(context, page);
}
