/*
 * Builds the shared look of the login, registration and recovery screens. AccountFrame wraps a
 * scrolling body whose width-capped column is centred between stretches, and each screen fills
 * that column through startColumn. CredentialsCard stacks InputLogin rows on a TabPanel and lays a
 * RoundActionButton over the panel's rounded right end; LinkTab reuses the same tab outline, and
 * BackBox draws the way back. Focus ties AccountFrame to Navigator: the focus entry is the
 * column's first empty field, and fieldsFilled applies it again after a screen fills its own
 * fields.
 */
#include "shell/auth/ui/account_widgets.h"

#include "common/app_assets.h"
#include "kit/style.h"
#include "common/text_scale.h"
#include "kit/kit_metrics.h"
#include "shell/auth/ui/wave_clipper.h"
#include "common/ui/navigator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumnMaxWidth = 500;
constexpr int kFieldRightSpace = 44;

// Square on the left, a half circle on the right.
QPainterPath tabShape(const QRectF& r)
{
    // The radius is half the height, so the arc's bounding square is the last h pixels of the
    // width. Sweeping -180 from 90 degrees runs clockwise from the top through the right to the
    // bottom. For a 300x50 rect, the top edge runs straight to x=275, and the half circle reaches
    // x=300.
    const double radius = r.height() / 2;
    QPainterPath p;
    p.moveTo(r.topLeft());
    p.lineTo(r.right() - radius, r.top());
    p.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -180);
    p.lineTo(r.bottomLeft());
    p.closeSubpath();
    return p;
}

void addShadow(QWidget* widget, double blur, double dy, int alpha)
{
    // The effect is parented to the widget, and setGraphicsEffect replaces any earlier effect, so
    // a widget carries one shadow. dy shifts it downward in pixels, and alpha goes to
    // Style::shade.
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, dy);
    shadow->setColor(Style::shade(alpha));
    widget->setGraphicsEffect(shadow);
}

// The card's white body.
class TabPanel : public QWidget {
public:
    explicit TabPanel(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Only the outline is painted on an otherwise empty widget, so the drop shadow set on the
        // panel follows the tab shape rather than its rectangle.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Style::surface);
        p.drawPath(tabShape(QRectF(rect())));
    }
};

// The logo and the title under it.
QWidget* makeAccountHeader(QLabel*& title, QWidget* parent)
{
    // title is an out-parameter: the caller receives the label to set its text, since the header
    // sets none.
    auto* header = new QWidget(parent);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* logo = new QLabel(header);
    logo->setObjectName(u"accountLogo"_s);
    const QPixmap image = QPixmap::fromImage(AppAssets::image(u":/assets/icon/icon-sem-fundo.png"_s));
    // scaledToWidth keeps the image's aspect ratio, so only the width is fixed at 100.
    logo->setPixmap(image.scaledToWidth(100, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);
    title = new QLabel(header);
    title->setObjectName(u"accountTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(KitMetrics::font(24, QFont::Medium));
    title->setStyleSheet(Style::textColorCss(Style::textInk));
    column->addWidget(title);
    return header;
}

} // namespace

const QColor AccountFrame::kBackground = Style::surfaceSunken;

AccountFrame::AccountFrame(QWidget* parent) : ScaffoldApp(parent)
{
    AppAssets::ensureLoaded();
    setBackgroundColor(kBackground);
    // Nesting: scroll area, then body with 16-pixel margins, then equal vertical stretches above
    // and below a row. In that row, zero stretches flank the column (stretch 1), so the column
    // grows to its 500-pixel cap and the leftover width is split evenly on both sides.
    auto* body = new QWidget;
    body->setObjectName(u"accountBody"_s);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(16, 16, 16, 16);
    auto* centre = new QHBoxLayout;
    m_column = new QWidget(body);
    m_column->setObjectName(u"accountColumn"_s);
    m_column->setMaximumWidth(kColumnMaxWidth);
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centre->addStretch(0);
    centre->addWidget(m_column, 1);
    centre->addStretch(0);
    rows->addStretch(1);
    rows->addLayout(centre);
    rows->addStretch(1);
    // At a large text scale the column can be taller than the window: it
    // scrolls rather than losing its top.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"accountScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body is sized to the viewport, so the vertical stretches can centre the column; only
    // content taller than the viewport scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport and the body are made transparent, so the colour and waves painted by the frame
    // show through.
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroll->setWidget(body);
    setBody(scroll);
    // The keys start where something is to be typed: a filled e-mail is not
    // typed into again.
    Navigator::setFocusEntry(this, [this] { return firstEmptyField(); });
}

QWidget* AccountFrame::firstEmptyField() const
{
    // Walks tabOrder() in order and takes the first empty QLineEdit inside the column, which skips
    // fields outside it. When every field is filled, firstInput() is the answer.
    for (QWidget* stop : tabOrder())
        if (auto* field = qobject_cast<QLineEdit*>(stop); field && field->text().isEmpty() && m_column->isAncestorOf(field))
            return field;
    return firstInput();
}

void AccountFrame::fieldsFilled()
{
    // Only while the keys are still on this page and nobody moved them
    // elsewhere: the field they are in may have just been filled.
    QWidget* focus = window()->focusWidget();
    if (!isVisible() || (focus && focus != this && !isAncestorOf(focus)))
        return;
    const auto* field = qobject_cast<const QLineEdit*>(focus);
    if (!focus || focus == this || (field && !field->text().isEmpty()))
        Navigator::focusEntry(this);
}

QVBoxLayout* AccountFrame::startColumn(QLabel*& title)
{
    // Installs the column's only layout, so each screen calls this once. The screen then appends
    // its rows below the header and the 32-pixel gap.
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeAccountHeader(title, m_column));
    column->addSpacing(32);
    return column;
}

void AccountFrame::paintEvent(QPaintEvent* event)
{
    // The scaffold paints first, then the waves over the whole size. Children paint after the
    // parent, so the column stays above the waves.
    ScaffoldApp::paintEvent(event);
    QPainter p(this);
    AccountBackground::paint(p, QSizeF(size()));
}

void AccountFrame::mousePressEvent(QMouseEvent* event)
{
    // Only clicks that reach the frame itself drop the focus; a field that takes the click keeps
    // it.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    ScaffoldApp::mousePressEvent(event);
}

InputLogin::InputLogin(MaterialIcon::Code icon, Keyboard keyboard, const QString& hint, bool obscure,
                       std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(MaterialIcon::pixmap(icon, 24, Style::textHint));
    iconLabel->setContentsMargins(10, 0, 10, 0);
    row->addWidget(iconLabel);

    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setPlaceholderText(hint);
    m_field->setTextMargins(0, 0, kFieldRightSpace, 0);
    m_field->setFont(KitMetrics::font(16));
    m_field->setMinimumHeight(qRound(48 * TextScale::current()));
    m_field->setStyleSheet(u"QLineEdit { background: transparent; color: %1; lineedit-password-character: 8226; }"_s.arg(
        Style::css(Style::textInk)));
    // Keyboard::text keeps the field's default hints, while name sets them to none.
    switch (keyboard) {
    case Keyboard::email:
        m_field->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        break;
    case Keyboard::name:
        m_field->setInputMethodHints(Qt::ImhNone);
        break;
    case Keyboard::text:
        break;
    }
    if (obscure) {
        m_field->setEchoMode(QLineEdit::Password);
        // The hidden-text hints are added to the keyboard's hints, not put in their place.
        m_field->setInputMethodHints(m_field->inputMethodHints() | Qt::ImhHiddenText | Qt::ImhNoPredictiveText |
                                     Qt::ImhSensitiveData);
    }
    // textEdited fires only for the user's own edits, so fields a screen fills with setText do not
    // call onChanged.
    if (onChanged)
        connect(m_field, &QLineEdit::textEdited, this, [onChanged](const QString& text) { onChanged(text); });
    row->addWidget(m_field, 1);
}

void InputLogin::setHint(const QString& hint) { m_field->setPlaceholderText(hint); }

RoundActionButton::RoundActionButton(MaterialIcon::Code icon, QWidget* parent) : QAbstractButton(parent), m_icon(icon)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
    // StrongFocus lets Tab reach the button, and paintEvent draws its focused state.
    setFocusPolicy(Qt::StrongFocus);
    addShadow(this, 10, 3, 70);
}

void RoundActionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, Style::info);
    gradient.setColorAt(1, Style::success);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // The 1-pixel inset keeps the antialiased edge inside the widget.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    if (isDown() || hasFocus()) {
        // Pressed gives a stronger overlay (60) than focused alone (30).
        p.setBrush(Style::withAlpha(Style::onAccent, isDown() ? 60 : 30));
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
    const QPixmap icon = MaterialIcon::pixmap(m_icon, 26, Style::onAccent);
    // Centring uses the device-independent size: a 52x52 pixmap at ratio 2 counts as 26x26, drawn
    // at (12, 12) in the 50-pixel button.
    const QSizeF iconSize = QSizeF(icon.size()) / icon.devicePixelRatio();
    p.drawPixmap(QPointF((width() - iconSize.width()) / 2, (height() - iconSize.height()) / 2), icon);
}

CredentialsCard::CredentialsCard(const QList<QWidget*>& rows, RoundActionButton* button, QWidget* parent)
    : QWidget(parent), m_button(button)
{
    m_panel = new TabPanel(this);
    m_panel->setObjectName(u"credentialsCard"_s);
    addShadow(m_panel, 8, 2, 60);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    // n rows get n-1 one-pixel dividers, each placed between two consecutive rows.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            auto* divider = new QFrame(m_panel);
            divider->setFixedHeight(1);
            divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::divider)));
            column->addWidget(divider);
        }
        rows.at(i)->setParent(m_panel);
        column->addWidget(rows.at(i));
    }
    // The button is a child of the card, not of the panel, so it can extend past the panel's right
    // edge.
    button->setParent(this);
    button->raise();
}

QSize CredentialsCard::sizeHint() const
{
    const QSize panel = m_panel->sizeHint();
    // The extra half button is the part that hangs past the panel: a 300x110 panel gives 325x110.
    // A panel shorter than 50 gets the button's height instead.
    return {panel.width() + RoundActionButton::kSize / 2, std::max(panel.height(), int(RoundActionButton::kSize))};
}

void CredentialsCard::resizeEvent(QResizeEvent*)
{
    // The button straddles the card's right end, centred on its height.
    const int half = RoundActionButton::kSize / 2;
    // At 325x110, the panel spans 0 to 300 and the button sits at (275, 30). Its centre is then
    // x=300, on the panel's right end.
    m_panel->setGeometry(0, 0, width() - half, height());
    m_button->move(width() - RoundActionButton::kSize, (height() - RoundActionButton::kSize) / 2);
    m_button->raise();
}

LinkTab::LinkTab(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFont(KitMetrics::font(14, QFont::DemiBold));
    addShadow(this, 6, 2, 50);
}

QSize LinkTab::sizeHint() const
{
    const QFontMetrics fm(font());
    const int h = fm.height() + 20;
    // Height is the font height plus 20, and width adds the 24 of padding plus h/2 for the half
    // circle. With a font height of 20 and text 100 wide, that gives 144x40.
    return {fm.horizontalAdvance(text()) + 24 + h / 2, h};
}

void LinkTab::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? Style::accentWash : Style::surface);
    p.drawPath(tabShape(QRectF(rect())));
    p.setPen(Style::accent);
    p.setFont(font());
    // Text starts 16 from the left and stops before the half circle, at height/2 from the right.
    QRect textArea = rect().adjusted(16, 0, -height() / 2, 0);
    p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        QPen focus(Style::accent, 1, Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        // The focus mark is a dotted copy of the outline, inset 2 pixels.
        p.drawPath(tabShape(QRectF(rect()).adjusted(2, 2, -2, -2)));
    }
}

BackBox::BackBox(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(u"accountBack"_s);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(44, 44);
    addShadow(this, 8, 1, 40);
}

void BackBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::surface);
    // The box is inset 2 pixels inside the fixed 44-pixel widget, with 10-pixel corners.
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    const QPixmap icon = MaterialIcon::pixmap(MaterialIcon::arrowBack, 24, Style::iconDark);
    const QSizeF s = QSizeF(icon.size()) / icon.devicePixelRatio();
    p.drawPixmap(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), icon);
}
