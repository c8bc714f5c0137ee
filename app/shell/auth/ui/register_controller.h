#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// The registration screen's state: name, e-mail, password and the busy flag.
class RegisterController : public QObject {
    Q_OBJECT
public:
    explicit RegisterController(QObject* parent = nullptr);

    QString nome;
    QString email;
    QString senha;
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // Checks the fields, creates the account and, on success, starts again
    // from the splash page (which then opens the login with the e-mail filled in).
    QCoro::Task<> registerEmailSenha(QWidget* context);

signals:
    void changed();

private:
    bool m_loading = false;
};

// The recovery screen's state: the e-mail and the busy flag.
class ForgotController : public QObject {
    Q_OBJECT
public:
    explicit ForgotController(QObject* parent = nullptr);

    QString email;
    void initController(const QString& email);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // Checks the e-mail, asks for the recovery link and, on success, closes the page.
    QCoro::Task<> enviarLinkRecuperacao(QWidget* context);

signals:
    void changed();

private:
    bool m_loading = false;
};
