#pragma once

#include "shell/auth/usuario.h"

#include <QString>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include <optional>

// The signed-in session: the user's identity and the service's bearer token.
//
// Where it is kept: the preference SESSAO_USUARIO holds the JSON object
// {"usuario": {...}, "token": null}; the token, a secret, lives in the
// platform's credential store beside the password of the last sign-in (one
// entry per e-mail), never in the preferences. Every reader reads the stores
// again; nothing stays in memory between calls.
struct SessaoUsuario {
    std::optional<Usuario> usuario;
    std::optional<QString> token;

    // "usuario" absent or null gives no user; any other value that is not an
    // object throws AppError. "token" is taken as a text.
    static SessaoUsuario fromMap(const QVariantMap& map);
    // {"usuario": the user's map or null, "token": the token or null}.
    QVariantMap toMap() const;

    // Replaces the stored session: the user in the preferences, the token (or
    // its absence) in the credential store.
    QCoro::Task<> save() const;

    // The stored session, or nothing (never stored, removed, or unreadable).
    // A password or a token that an earlier version kept in the preferences is
    // moved to the credential store on the way.
    static QCoro::Task<std::optional<SessaoUsuario>> read();
    // The stored session's token, or the empty text: what Api sends as its
    // bearer (ApiToken, installed at start-up).
    static QCoro::Task<QString> bearerToken();

    // Removes the stored session, then every credential-store entry of the application.
    static QCoro::Task<> logout();

    // The credential-store entry of the e-mail. A store that cannot be used is
    // logged: saving then does nothing and reading answers nothing.
    static QCoro::Task<> saveSenha(QString email, QString senha);
    static QCoro::Task<std::optional<QString>> readSenha(QString email);

    bool operator==(const SessaoUsuario&) const = default;
};
