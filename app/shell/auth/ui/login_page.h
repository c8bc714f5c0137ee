#pragma once

#include "shell/auth/ui/account_widgets.h"

class BackBox;
class InputLogin;
class LinkTab;
class LoginController;
class QLabel;

// Where the user signs in with the e-mail and password of the account on the
// maker's service; links lead to the registration and recovery screens.
class LoginPage : public AccountFrame {
    Q_OBJECT
public:
    explicit LoginPage(QWidget* parent = nullptr);

    LoginController* controller() const { return m_controller; }
    InputLogin* emailInput() const { return m_email; }
    InputLogin* senhaInput() const { return m_senha; }
    RoundActionButton* signInButton() const { return m_signIn; }
    LinkTab* registerLink() const { return m_register; }
    LinkTab* recoverLink() const { return m_recover; }
    BackBox* backButton() const { return m_back; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void retranslate();

    LoginController* m_controller;
    QLabel* m_title = nullptr;
    InputLogin* m_email;
    InputLogin* m_senha;
    RoundActionButton* m_signIn;
    LinkTab* m_register;
    LinkTab* m_recover;
    BackBox* m_back;
};
