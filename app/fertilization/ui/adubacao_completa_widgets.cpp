/*
 * Builds the small widgets that the tabs of the form share, using the kit's labels and style
 * colours. column installs a scrolling content widget whose layout ends in a stretch. replaceBody
 * keeps that stretch last by inserting above it, so a tab's body can be swapped without moving
 * what lies above it. switchRow and setSwitchText meet through the "switchText" object name.
 */
#include "fertilization/ui/adubacao_completa_widgets.h"

#include "kit/kit_metrics.h"
#include "kit/plain_label.h"
#include "kit/style.h"
#include "kit/switch_app.h"
#include "kit/tap_target.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace AdubacaoCompletaWidgets {

QVBoxLayout* column(QScrollArea* area)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tabContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 24);
    layout->setSpacing(12);
    // The stretch is added first so it stays the last item; replaceBody inserts bodies just before
    // it, which keeps them at the top.
    layout->addStretch(1);
    area->setWidget(content);
    return layout;
}

QWidget* switchRow(SwitchApp* button, const QString& text)
{
    auto* row = new TapTarget;
    row->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Reparenting makes the row own the switch, so the switch is deleted with the row.
    button->setParent(row);
    layout->addWidget(button);
    QLabel* label = PlainLabel::make(text, 16, QFont::Medium, Style::textStrong);
    label->setObjectName(QStringLiteral("switchText"));
    layout->addWidget(label, 1);
    // A tap anywhere on the row calls the switch's click, as a press on the switch itself would.
    QObject::connect(row, &TapTarget::tapped, button, &SwitchApp::click);
    return row;
}

QLabel* paragraph(const QString& text)
{
    QLabel* label = PlainLabel::make(QString(), 14, QFont::Normal, Style::textBody);
    label->setTextFormat(Qt::RichText);
    // The text is HTML-escaped before the newlines become <br>, so any markup in it shows
    // literally and only the line breaks take effect.
    label->setText(u"<p align=\"justify\">"_s + text.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>"_s);
    return label;
}

QLabel* heading(const QString& text) { return PlainLabel::make(text, 15, QFont::Bold, Style::emphasis); }

QWidget* band(const QString& title)
{
    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("band"));
    band->setAutoFillBackground(true);
    QPalette ground = band->palette();
    ground.setColor(QPalette::Window, Style::surfaceSunken);
    band->setPalette(ground);
    auto* layout = new QVBoxLayout(band);
    layout->setContentsMargins(8, 6, 8, 6);
    QLabel* label = PlainLabel::make(title, 14, QFont::Bold, Style::textStrong, Qt::AlignCenter);
    // Short titles whose lines are given: their height is that of the lines.
    label->setWordWrap(false);
    layout->addWidget(label);
    return band;
}

QLabel* note(const QString& text) { return PlainLabel::make(u"*"_s + text, 11, QFont::Normal, Style::textMuted); }

void replaceBody(QVBoxLayout* column, QWidget*& body, QWidget* replacement)
{
    // The old body leaves the layout and is hidden at once but deleted later, so a control inside
    // it that caused the swap still exists while its handler returns.
    if (body) {
        column->removeWidget(body);
        body->hide();
        body->deleteLater();
    }
    body = replacement;
    // Above the closing stretch.
    column->insertWidget(column->count() - 1, body);
    // Shown at once, so it is laid out and painted whole with the page.
    if (column->parentWidget() && column->parentWidget()->isVisible())
        body->show();
}

void setSwitchText(QWidget* row, const QString& text)
{
    // A null row, or a row without the "switchText" label, is ignored.
    if (auto* label = row ? row->findChild<QLabel*>(QStringLiteral("switchText")) : nullptr)
        label->setText(text);
}

} // namespace AdubacaoCompletaWidgets
