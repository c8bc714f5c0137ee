/*
 * A tappable form field that shows a caption, an optional chosen value with a second line, and
 * clear, arrow and add icons over an underline. It is laid out as a column: a top spacer, the
 * clickable area, then a bottom spacer. Every change to the Args goes through render(), which sets
 * the texts, visibility, cursor and focus policy from which optionals and callbacks are present.
 * render() then calls restyle(), which sizes fonts, icons and spacers from the window. restyle()
 * runs again on show and on font change, because those sizes depend on the window. Mouse releases
 * inside the area, the arrow button and Enter, Return or Space all reach onTap through run().
 */
#include "kit/input_item.h"

#include "kit/style.h"
#include "kit/formula_elided_label.h"
#include "kit/input_style.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a flat round button whose hover, press and focus backgrounds come from the shared style.
// With only Tab focus, a mouse click on it does not take the keyboard focus from a text field.
QToolButton* makeInputIconButton(QWidget* parent, const char* objectName)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 18px; padding: 4px; background: transparent; }"
                                    "QToolButton:hover { background: %1; }"
                                    "QToolButton:pressed { background: %2; }"
                                    "QToolButton:focus { background: %1; border: 2px solid %3; }")
                         .arg(Style::cssShade(0.06), Style::cssShade(0.12), Style::css(Style::accent)));
    return b;
}

namespace {

// The action runs from a copy: it may give the field new actions meanwhile.
void run(const std::function<void()>& action)
{
    // An empty action converts to false, so a missing callback is silently skipped.
    if (const std::function<void()> copy = action)
        copy();
}

} // namespace

InputItem::InputItem(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputItem"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topSpace = new QWidget(this);
    column->addWidget(m_topSpace);

    m_area = new QWidget(this);
    auto* areaColumn = new QVBoxLayout(m_area);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    areaColumn->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // The texts start empty; render() fills them at the end of the constructor.
    m_label = new FormulaElidedLabel(QString(), m_area);
    m_label->setObjectName(QStringLiteral("inputItemLabel"));
    m_value = new FormulaElidedLabel(QString(), m_area);
    m_value->setObjectName(QStringLiteral("inputItemValue"));
    m_subtitle = new FormulaElidedLabel(QString(), m_area);
    m_subtitle->setObjectName(QStringLiteral("inputItemSubtitle"));
    // The texts are the field: a click on them is a click on the field.
    for (FormulaElidedLabel* l : {m_label, m_value, m_subtitle}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);

    // The clear button shows only while there is a value and onClear is given; its gap follows it.
    m_clear = makeInputIconButton(m_area, "inputItemClear");
    connect(m_clear, &QToolButton::clicked, this, [this] {
        run(m_args.onClear);
    });
    m_clearGap = new QWidget(m_area);
    m_arrow = makeInputIconButton(m_area, "inputItemArrow");
    // The arrow does what the field does: one Tab stop for both.
    m_arrow->setFocusPolicy(Qt::NoFocus);
    connect(m_arrow, &QToolButton::clicked, this, [this] {
        run(m_args.onTap);
    });
    m_add = makeInputIconButton(m_area, "inputItemAdd");
    connect(m_add, &QToolButton::clicked, this, [this] {
        run(m_args.onAdd);
    });
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    row->addWidget(m_clearGap);
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);
    row->addWidget(m_add, 0, Qt::AlignVCenter);
    // A fixed 10-pixel margin at the right that, unlike the icons, does not scale with the window.
    row->addSpacing(10);
    areaColumn->addLayout(row);
    m_underline = new InputStyle::Underline(m_area);
    // The underline turns strong while this widget holds the focus. Because the arrow takes no
    // focus, the field is the only focus holder here.
    m_underline->follow(this);
    areaColumn->addWidget(m_underline);
    column->addWidget(m_area);

    m_bottomSpace = new QWidget(this);
    column->addWidget(m_bottomSpace);
    // Installs the application-wide outside-click filter; calls after the first return at once.
    InputStyle::releaseFocusOnOutsideClicks();
    render();
}

void InputItem::setArgs(Args args)
{
    // Replaces every callback too, so a caller that drops onTap also hides the arrow and removes
    // the field from the Tab chain.
    m_args = std::move(args);
    render();
}

void InputItem::setValue(std::optional<QString> value, std::optional<QString> subtitle)
{
    // A nullopt value hides the value and the subtitle, and the caption grows back to its large
    // size.
    m_args.value = std::move(value);
    m_args.subtitle = std::move(subtitle);
    render();
}

void InputItem::render()
{
    const bool hasValue = m_args.value.has_value();
    m_label->setMarkup(m_args.label);
    m_value->setMarkup(m_args.value.value_or(QString()));
    m_value->setVisible(hasValue);
    m_subtitle->setMarkup(m_args.subtitle.value_or(QString()));
    // A subtitle without a value is never shown.
    m_subtitle->setVisible(hasValue && m_args.subtitle.has_value());
    m_clear->setVisible(hasValue && bool(m_args.onClear));
    // isVisibleTo is used because, before the field is shown, isVisible reports false for every
    // child; this asks whether the clear button would show.
    m_clearGap->setVisible(m_clear->isVisibleTo(this));
    m_arrow->setVisible(bool(m_args.onTap));
    m_add->setVisible(bool(m_args.onAdd));
    setCursor(m_args.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Without onTap the field takes no focus, so Tab skips it and its key handling never runs.
    setFocusPolicy(m_args.onTap ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(m_args.label);
    restyle();
}

void InputItem::restyle()
{
    // The spacers above and below take the height of a 12-unit font, so they grow with the window
    // as the texts do.
    const double small = KitMetrics::fontSize(this, 12);
    m_topSpace->setFixedHeight(qRound(small));
    m_bottomSpace->setFixedHeight(qRound(small));
    const bool hasValue = m_args.value.has_value();
    // The caption is drawn large while nothing is chosen and shrinks to the small size once a
    // value sits below it.
    m_label->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, hasValue ? 12 : 16), QFont::DemiBold));
    m_label->setStyleSheet(Style::textColorCss(Style::textHint));
    m_value->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::DemiBold));
    m_value->setStyleSheet(QStringLiteral("color: %1;").arg(KitMetrics::css(Style::accent)));
    m_subtitle->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 10), QFont::Bold));
    m_subtitle->setStyleSheet(Style::textColorCss(Style::textHint));
    const auto icon = [this](QToolButton* b, MaterialIcon::Code code, double size) {
        const int px = qRound(KitMetrics::fontSize(this, size));
        b->setIcon(MaterialIcon::icon(code, px, Style::accent));
        b->setIconSize(QSize(px, px));
    };
    icon(m_clear, MaterialIcon::close, 22);
    // Replaces the accent icon the lambda just set with a muted one, reusing the pixel size the
    // lambda stored as the icon size.
    m_clear->setIcon(MaterialIcon::icon(MaterialIcon::close, m_clear->iconSize().width(), Style::textMuted));
    icon(m_arrow, MaterialIcon::keyboardArrowDown, 25);
    icon(m_add, MaterialIcon::addCircleOutline, 22);
    // The gap between the clear and arrow icons scales like a 5-unit font.
    m_clearGap->setFixedWidth(qRound(KitMetrics::fontSize(this, 5)));
}

void InputItem::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted only when a tap does something, so it does not reach the parent.
    // Otherwise it goes to the base handler.
    if (event->button() == Qt::LeftButton && m_args.onTap)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void InputItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the field's own area reacts, not the space above and below it.
    if (event->button() == Qt::LeftButton && m_area->geometry().contains(event->position().toPoint()))
        run(m_args.onTap);
    // The base handler runs in every case, even after onTap.
    QWidget::mouseReleaseEvent(event);
}

void InputItem::keyPressEvent(QKeyEvent* event)
{
    // Only with onTap; every other key, and these keys without onTap, go to the base handler.
    if (m_args.onTap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        run(m_args.onTap);
        return;
    }
    QWidget::keyPressEvent(event);
}

void InputItem::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font changes the metrics, so the sizes are worked out again.
    if (event->type() == QEvent::FontChange)
        restyle();
}

void InputItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Font sizes follow the window, known once shown.
    restyle();
}
