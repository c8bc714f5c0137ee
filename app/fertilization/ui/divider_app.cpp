/*
 * Builds a section header row: a bold label in a rounded accent-coloured box between two 2-pixel
 * accent lines. Both lines have stretch 1, so they split the leftover width equally.
 */
#include "fertilization/ui/divider_app.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QFrame* linha(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(2);
    // A QFrame paints no background on its own. Autofill with the Window role set to the accent
    // colour draws the line as a solid bar.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Style::accent);
    line->setPalette(palette);
    return line;
}
} // namespace

DividerApp::DividerApp(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dividerApp"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(0);
    m_label = new QLabel(text, this);
    // Plain text format shows any markup in the header text literally.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(KitMetrics::font(13, QFont::Bold));
    m_label->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 5px 12px;")
                               .arg(Style::css(Style::onAccent), Style::css(Style::accent)));
    row->addWidget(linha(this), 1, Qt::AlignVCenter);
    row->addWidget(m_label);
    row->addWidget(linha(this), 1, Qt::AlignVCenter);
}
