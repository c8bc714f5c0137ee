/*
 * Builds a centred confirmation card on an OverlayDialog: an icon, a title, a subtitle and a row
 * of two equal-width buttons, cancel first. The Look passed in colours the icon, the title and the
 * action button, and on desktop it also caps the card's width. Each button records its answer in
 * m_answer before closing the dialog with done, so answer() stays empty when the dialog closes any
 * other way. Fonts are larger on desktop than elsewhere.
 */
#include "kit/confirm_dialog.h"

#include "common/start_flags.h"
#include "kit/dialog_card.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(QWidget* context, const Look& look, const QString& title, const QString& subtitle,
                             const QString& cancelText, const QString& actionText)
    : OverlayDialog(context)
{
    setObjectName(QStringLiteral("confirmDialog"));
    const bool desktop = StartFlags::isDesktop;
    QWidget* card = makeDialogCard(this, 16, QStringLiteral("dialogCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("confirmIcon"));
    icon->setPixmap(MaterialIcon::pixmap(look.icon, 48, look.iconColor));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);

    m_title = new QLabel(title, card);
    m_title->setObjectName(QStringLiteral("confirmTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    // Plain text format keeps markup characters in the given title from being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KitMetrics::font(desktop ? 20 : 18, QFont::DemiBold));
    // Only the title takes the Look's colour; the subtitle below uses the secondary text colour
    // whatever the Look.
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(KitMetrics::css(look.titleColor)));
    column->addWidget(m_title);

    m_subtitle = new QLabel(subtitle, card);
    m_subtitle->setObjectName(QStringLiteral("confirmSubtitle"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setFont(KitMetrics::font(desktop ? 16 : 14));
    m_subtitle->setStyleSheet(Style::textColorCss(Style::textSecondary));
    column->addWidget(m_subtitle);
    column->addSpacing(8);

    const QFont buttonFont = KitMetrics::font(desktop ? 16 : 14, QFont::DemiBold);
    m_cancel = new QPushButton(cancelText, card);
    m_cancel->setObjectName(QStringLiteral("confirmCancel"));
    m_cancel->setFont(buttonFont);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setMinimumHeight(44);
    // Cancel is styled as the quiet button: it uses the surface background with a border, and its
    // pressed and focus states only change that background and border.
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 12px; padding: 0 16px; }"
                                           "QPushButton:pressed { background: %4; }"
                                           "QPushButton:focus { border: 2px solid %5; }")
                                .arg(Style::css(Style::surface), Style::css(Style::textSecondary), Style::css(Style::border),
                                     Style::css(Style::surfaceSunken), Style::css(Style::borderFocus)));
    m_action = new QPushButton(actionText, card);
    m_action->setObjectName(QStringLiteral("confirmAction"));
    m_action->setFont(buttonFont);
    m_action->setCursor(Qt::PointingHandCursor);
    m_action->setMinimumHeight(44);
    // %4 is filled by a second arg call because the first call takes three strings. The pressed
    // background is the action colour darkened by a factor of 120.
    m_action->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %4; border: none;"
                                           " border-radius: 12px; padding: 0 16px; }"
                                           "QPushButton:pressed { background: %2; }"
                                           "QPushButton:focus { border: 2px solid %3; }")
                                .arg(Style::css(look.actionColor), Style::css(look.actionColor.darker(120)),
                                     Style::cssShade(0.25)).arg(Style::css(Style::onAccent)));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // An equal stretch of 1 on both buttons splits the row evenly, whatever their texts' lengths.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_action, 1);
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The answer is stored before done, so it is already set when code waiting on the dialog's
        // result reads it.
        m_answer = false;
        done(QDialog::Rejected);
    });
    connect(m_action, &QPushButton::clicked, this, [this] {
        m_answer = true;
        done(QDialog::Accepted);
    });
    // Enter must not confirm a deletion by accident: the default is "cancel".
    setDefaultAction(m_cancel);
    // Focus also starts on cancel, so a key press lands there rather than on the action.
    m_cancel->setFocus();

    // Only desktop passes the Look's maxWidth; on other platforms 0 goes in its place.
    setPanel(card, desktop ? look.maxWidth : 0, 24, false);
}
