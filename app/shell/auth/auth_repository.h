#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// The account operations against the maker's service. Each answers nothing on
// success and the message for the user otherwise (the API client's texts,
// handed on unchanged). Create one per call; each call makes its own Api.
class AuthRepository {
public:
    // Signs in; on success stores the session (user and token) and the password.
    QCoro::Task<std::optional<QString>> validarLogin(QString email, QString senha);
    // Signs in again with the stored e-mail and password. Never fails: anything
    // missing or refused is false.
    QCoro::Task<bool> autoLogin();
    // Creates the account; on success stores the new user without a token.
    QCoro::Task<std::optional<QString>> registrarUsuario(QString email, QString nome, QString senha);
    // Asks the service to send a password-recovery link.
    QCoro::Task<std::optional<QString>> recuperarSenha(QString email);
};
