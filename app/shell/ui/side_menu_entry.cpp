/*
 * Draws one side-menu row as a tap target holding three labels: a tinted square with the icon, the
 * title and a chevron. paintIcons picks every colour from the enabled state. It runs once at
 * construction and again on each enabled change, so disabling an entry greys all three parts at
 * once.
 */
#include "shell/ui/side_menu_entry.h"

#include "kit/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

SideMenuEntry::SideMenuEntry(MaterialIcon::Code icon, const QColor& color, QWidget* parent)
    : TapTarget(parent), m_icon(icon), m_color(color)
{
    setObjectName(u"sideMenuEntry"_s);
    // Without hover events the :hover rule in the style sheet below would never apply.
    setAttribute(Qt::WA_Hover);
    // The labels are made transparent so the entry's hover and focus backgrounds show through
    // them.
    setStyleSheet(u"SideMenuEntry { background: transparent; border: none; border-radius: 8px; }"
                  "SideMenuEntry:hover { background: %1; }"
                  "SideMenuEntry:focus { background: %2; }"
                  "QLabel { background: transparent; }"_s.arg(Style::css(Style::accentWash), Style::css(Style::accentTint)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 8, 7);
    row->setSpacing(12);
    m_square = new QLabel(this);
    m_square->setFixedSize(32, 32);
    m_square->setAlignment(Qt::AlignCenter);
    row->addWidget(m_square);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Style::font(Style::Text::entry));
    // A long title, or a large text scale, takes a second line rather than
    // running under the chevron.
    m_title->setWordWrap(true);
    row->addWidget(m_title, 1);
    m_chevron = new QLabel(this);
    m_chevron->setFixedSize(18, 18);
    row->addWidget(m_chevron);
    // Runs last because it writes to all three labels.
    paintIcons();
}

void SideMenuEntry::setTitle(const QString& title)
{
    m_title->setText(title);
    setToolTip(title);
}

QString SideMenuEntry::title() const { return m_title->text(); }

void SideMenuEntry::changeEvent(QEvent* event)
{
    // The base class handles the event first; only an enabled change repaints.
    TapTarget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        paintIcons();
}

// The square's backdrop is the icon colour at 12% opacity. Disabled, the icon, its backdrop and
// the title take the disabled text colour; the chevron uses the hint colour when enabled and the
// disabled colour otherwise.
void SideMenuEntry::paintIcons()
{
    const bool on = isEnabled();
    const QColor color = on ? m_color : Style::textDisabled;
    QColor tint = color;
    tint.setAlphaF(0.12);
    m_square->setStyleSheet(u"background: %1; border-radius: 8px;"_s.arg(Style::css(tint)));
    m_square->setPixmap(MaterialIcon::pixmap(m_icon, 18, color));
    m_title->setStyleSheet(Style::textColorCss(on ? Style::Text::entry.color : Style::textDisabled));
    m_chevron->setPixmap(MaterialIcon::pixmap(MaterialIcon::chevronRight, 18, on ? Style::textHint : color));
}
