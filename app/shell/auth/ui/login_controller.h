#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// The login screen's state: the two fields and the busy flag.
class LoginController : public QObject {
    Q_OBJECT
public:
    explicit LoginController(QObject* parent = nullptr);

    QString email() const { return m_email; }
    QString senha() const { return m_senha; }
    // The e-mail field keeps what is typed in lower case.
    void setEmail(const QString& email);
    void setSenha(const QString& senha);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    // A field was typed in (the stored session no longer fills them).
    bool touched() const { return m_touched; }

    // Fills the e-mail from the stored session and the password from the
    // credential store, unless either field was typed in before they answered.
    QCoro::Task<> initController();
    // Checks the fields, signs in and opens the home page.
    QCoro::Task<> loginEmailSenha(QWidget* context);
    // Opens the registration screen and waits until it closes.
    QCoro::Task<> registerUser(QWidget* context);
    // Opens the recovery screen with the e-mail typed so far.
    void recuperarSenha(QWidget* context);

signals:
    void changed();

private:
    QString m_email;
    QString m_senha;
    bool m_loading = false;
    bool m_touched = false; // a field changed through setEmail/setSenha
};
