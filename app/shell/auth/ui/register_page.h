#pragma once

#include "shell/auth/ui/account_widgets.h"

class ForgotController;
class QLabel;
class QPushButton;
class RegisterController;

// Creates an account on the maker's service with a name, an e-mail and a password.
class RegisterPage : public AccountFrame {
    Q_OBJECT
public:
    explicit RegisterPage(QWidget* parent = nullptr);

    RegisterController* controller() const { return m_controller; }
    InputLogin* nomeInput() const { return m_nome; }
    InputLogin* emailInput() const { return m_email; }
    InputLogin* senhaInput() const { return m_senha; }
    RoundActionButton* sendButton() const { return m_send; }
    QPushButton* backToLogin() const { return m_voltar; }

private:
    void refresh();
    void retranslate();

    RegisterController* m_controller;
    QLabel* m_title = nullptr;
    InputLogin* m_nome;
    InputLogin* m_email;
    InputLogin* m_senha;
    RoundActionButton* m_send;
    QPushButton* m_voltar;
};

// Asks the maker's service to send a password-recovery link to an e-mail.
class ForgotPage : public AccountFrame {
    Q_OBJECT
public:
    // The e-mail typed on the login page when the link was chosen (maybe empty).
    explicit ForgotPage(const QString& email, QWidget* parent = nullptr);

    ForgotController* controller() const { return m_controller; }
    InputLogin* emailInput() const { return m_email; }
    RoundActionButton* sendButton() const { return m_send; }
    LinkTab* backToLogin() const { return m_voltar; }

private:
    void refresh();
    void retranslate();

    ForgotController* m_controller;
    QLabel* m_title = nullptr;
    InputLogin* m_email;
    RoundActionButton* m_send;
    LinkTab* m_voltar;
};
