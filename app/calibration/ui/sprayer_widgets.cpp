/*
 * Builds the small widgets the sprayer pages share: styled plain-text labels, icon labels,
 * bordered cards, a scrolling column, a divider, the save button and inset rows. Each builder
 * returns a new widget or adds one to a layout. Only label, icon and card take a parent; the
 * others get one when the caller adds them to a layout or, for the scroll area, a page.
 */
#include "calibration/ui/sprayer_widgets.h"

#include "kit/material_icon.h"
#include "kit/kit_metrics.h"
#include "kit/save_button.h"
#include "kit/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace SprayerWidgets {

void setLabel(QLabel* l, const QString& text, double px, QFont::Weight weight, const QColor& color)
{
    // Plain text makes characters that look like markup in a typed value show as they are instead
    // of being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    // Font and colour are set together with the text, so a label updated through this function
    // keeps its size, weight and colour.
    l->setFont(KitMetrics::font(px, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(color)));
}

QLabel* label(const QString& text, double px, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    setLabel(l, text, px, weight, color);
    l->setWordWrap(true);
    return l;
}

QLabel* icon(MaterialIcon::Code code, int size, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setPixmap(MaterialIcon::pixmap(code, size, color));
    l->setFixedSize(size, size);
    // The icon lets clicks pass, so a tap on it reaches the tappable widget beneath, such as a
    // step card.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(u"background: transparent;"_s);
    return l;
}

QFrame* card(const QString& name, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    // The selector is limited to QFrame#name, so the border and radius stay on the card and do not
    // spread to frames nested inside it.
    f->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
        name, Style::css(Style::surface), Style::css(Style::divider)));
    return f;
}

QScrollArea* scrollingColumn(QVBoxLayout*& column, QMargins margins, int spacing)
{
    auto* scroll = new QScrollArea;
    // A resizable widget follows the scroll area's width, so word-wrapped labels in the column
    // wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    // `column` is an out parameter: the caller fills the layout after this returns, and `content`
    // owns it.
    column = new QVBoxLayout(content);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    scroll->setWidget(content);
    return scroll;
}

QFrame* rule()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(Style::css(Style::divider)));
    return line;
}

SaveButton* saveButton(std::function<void()> onPressed)
{
    auto* save = new SaveButton(std::move(onPressed));
    save->button()->setIcon(MaterialIcon::icon(MaterialIcon::save, 20, Style::onAccent));
    return save;
}

void addInset(QVBoxLayout* column, QWidget* widget, int side)
{
    // The holder adds only left and right margins; `column` owns it once it is added.
    auto* holder = new QHBoxLayout;
    holder->setContentsMargins(side, 0, side, 0);
    holder->addWidget(widget);
    column->addLayout(holder);
}

} // namespace SprayerWidgets
