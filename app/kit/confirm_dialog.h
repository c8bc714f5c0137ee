#pragma once

#include "kit/material_icon.h"
#include "kit/overlay_dialog.h"

#include <QColor>

class QPushButton;
class QLabel;

// The card of ModalConfirmAction: icon, title, subtitle, "cancel" on the left
// (answers false) and the action on the right (answers true).
class ConfirmDialog : public OverlayDialog {
    Q_OBJECT
public:
    struct Look {
        MaterialIcon::Code icon;
        QColor iconColor;
        QColor titleColor;
        QColor actionColor;
        int maxWidth;
    };

    ConfirmDialog(QWidget* context, const Look& look, const QString& title, const QString& subtitle,
                  const QString& cancelText, const QString& actionText);

    // Set when a button closed it: true for the action, false for cancel.
    std::optional<bool> answer() const { return m_answer; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* actionButton() const { return m_action; }

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_cancel;
    QPushButton* m_action;
    std::optional<bool> m_answer;
};
