#pragma once

#include "kit/overlay_dialog.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The password dialog of the backup: padlock, title, description, a password
// field of at most 10 characters with an eye to show it, "cancel" and
// "confirm". A click beside it does not close it. The limit is said under the
// field, and a key or a paste that would pass it is refused whole (the note
// turns red) rather than cut: a password cut without a word would not be the
// one the user believes in. A new password is asked twice.
class PasswordDialog : public OverlayDialog {
    Q_OBJECT
public:
    // Stored backups were made with passwords of at most 10 characters.
    static constexpr int kMaxLength = 10;

    PasswordDialog(QWidget* context, const QString& title, const QString& description, bool askTwice = false);

    // The text typed when "confirm" closed the dialog.
    const std::optional<QString>& answer() const { return m_answer; }

    QLabel* titleLabel() const { return m_title; }
    QLabel* descriptionLabel() const { return m_description; }
    QLineEdit* field() const { return m_field; }
    // The second field of a new password; absent when asked once.
    QLineEdit* repeatField() const { return m_repeat; }
    QLabel* limitLabel() const { return m_limit; }
    QToolButton* eyeButton() const { return m_eye; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

private:
    void toggleObscured();
    void setObscured(bool obscured);
    void confirm();
    void showLimit(bool exceeded);
    QLineEdit* makeField(QWidget* card, const QString& hint);

    QLabel* m_title;
    QLabel* m_description;
    QLineEdit* m_field;
    QLineEdit* m_repeat = nullptr;
    QLabel* m_limit;
    QToolButton* m_eye;
    QLabel* m_error;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    std::optional<QString> m_answer;
};

// Asks for a password: the text typed, or nothing when the dialog was
// cancelled. Without a title or description the dialog's own texts show.
QCoro::Task<std::optional<QString>> modalSolicitarSenha(QWidget* context, std::optional<QString> title = std::nullopt,
                                                        std::optional<QString> description = std::nullopt);

// Asks for a new password twice; the dialog closes only when both agree.
QCoro::Task<std::optional<QString>> modalCriarSenha(QWidget* context, QString title, QString description);
