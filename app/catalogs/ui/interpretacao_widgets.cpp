/*
 * Builds the small widgets the interpretation editors share: an app bar text action, a radio line,
 * a card frame, a two-line app bar title and a round icon button. Each helper sets its widget's
 * look from Style and KitMetrics and wraps the optional tap callback in a lambda that skips an
 * empty callback. The widget is then returned to the caller or placed straight into the app bar.
 * Object names are set so stylesheets and lookups can find each piece.
 */
#include "catalogs/ui/interpretacao_widgets.h"

#include "kit/app_bar_app.h"
#include "kit/input_item.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace InterpretacaoWidgets {

QToolButton* addTextAction(AppBarApp* appBar, const QString& text, std::function<void()> onTap)
{
    auto* button = new QToolButton(appBar);
    button->setObjectName(u"appBarTextAction"_s);
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(KitMetrics::font(15, QFont::Bold));
    button->setStyleSheet(u"QToolButton { color: %1; border: none; background: transparent; padding: 0 14px; }"_s.arg(
        Style::css(Style::onAccent)));
    button->setMinimumHeight(48);
    // The lambda owns the moved callback and lives as long as the button. An empty std::function
    // is skipped rather than called, since calling it would throw bad_function_call.
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    appBar->addActionWidget(button);
    return button;
}

TapTarget* radioLine(bool checked, const QString& text, std::function<void()> onTap)
{
    auto* line = new TapTarget;
    line->setObjectName(u"radioLine"_s);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    auto* mark = new QLabel(line);
    // The object name records which mark is shown, so a lookup can read the line's state without
    // comparing pixmaps.
    mark->setObjectName(checked ? u"radioChecked"_s : u"radioUnchecked"_s);
    mark->setPixmap(MaterialIcon::pixmap(checked ? MaterialIcon::radioChecked : MaterialIcon::radioUnchecked, 22,
                                         checked ? Style::accent : Style::textHint));
    row->addWidget(mark);
    auto* label = new QLabel(text, line);
    label->setTextFormat(Qt::PlainText);
    label->setFont(KitMetrics::font(15));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textStrong)));
    // Stretch 1 gives the text the remaining width and keeps the mark at its natural size on the
    // left.
    row->addWidget(label, 1);
    QObject::connect(line, &TapTarget::tapped, line, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return line;
}

QWidget* card()
{
    auto* frame = new QFrame;
    frame->setObjectName(u"interpretacaoCard"_s);
    // The selector names the frame by its object name, so the border and radius apply to this
    // frame only and not to labels placed inside it.
    frame->setStyleSheet(u"QFrame#interpretacaoCard { background: %1; border-radius: 8px; border: 1px solid %2; }"_s.arg(
        Style::css(Style::surface), Style::css(Style::divider)));
    return frame;
}

void setTwoLineTitle(AppBarApp* appBar, const QString& title, const QString& subtitle, bool centred)
{
    auto* box = new QWidget;
    box->setObjectName(u"twoLineTitle"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const Qt::Alignment align = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    // Each tuple is text, point size and weight, with the title first so it sits above the
    // subtitle; an empty subtitle adds no label, leaving one line.
    for (const auto& [text, size, weight] : {std::tuple(title, 19, int(QFont::DemiBold)), std::tuple(subtitle, 13, int(QFont::Normal))}) {
        if (text.isEmpty())
            continue;
        auto* label = new QLabel(text, box);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setFont(KitMetrics::font(size, weight));
        label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::onAccent)));
        column->addWidget(label);
    }
    // The old title box is looked up before the new one is installed, so the lookup cannot return
    // the new box. It is deleted later rather than at once because it may still be in use during
    // the current event.
    QWidget* old = appBar->findChild<QWidget*>(u"twoLineTitle"_s, Qt::FindDirectChildrenOnly);
    appBar->setTitleWidget(box);
    if (old)
        old->deleteLater();
}

QToolButton* iconButton(char16_t icon, const QString& toolTip, std::function<void()> onTap, bool red)
{
    QToolButton* button = makeInputIconButton(nullptr, "interpretacaoIconButton");
    button->setIcon(MaterialIcon::icon(icon, 24, red ? Style::alert : Style::textHint));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace InterpretacaoWidgets
