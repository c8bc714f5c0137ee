#pragma once

#include "common/app_error.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

// The store could not be used: no store on this desktop, access refused, or no
// answer in time.
class CredentialStoreError : public AppError {
public:
    using AppError::AppError;
};

// The platform's secure credential store: one secret per account name under
// the application's service name. Every operation throws CredentialStoreError
// when the store cannot be used; callers decide what that means.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The secret kept for the account, or nothing when there is none.
    virtual QCoro::Task<std::optional<QString>> read(QString account) = 0;
    // Replaces whatever the account held.
    virtual QCoro::Task<> write(QString account, QString secret) = 0;
    // Removing an account that holds nothing is no error.
    virtual QCoro::Task<> remove(QString account) = 0;

    // The store in use: the desktop's own unless another one was installed.
    static std::shared_ptr<CredentialStore> current();
    // Puts another store in place (tests); nullptr goes back to the desktop's.
    static void install(std::shared_ptr<CredentialStore> store);

    // The service name under which the application keeps its entries.
    static QString serviceName();
};

// The desktop's credential store (Secret Service, or what the desktop offers)
// through QtKeychain. Never falls back to a file in the clear.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString account) override;
    QCoro::Task<> write(QString account, QString secret) override;
    QCoro::Task<> remove(QString account) override;

private:
    QString m_service;
};

// Puts a time limit on another store: a call that gets no answer in time fails
// with CredentialStoreError. After that, calls fail at once until the store
// answers again, so a store that hangs costs one wait, not one per call.
class TimedCredentialStore : public CredentialStore {
public:
    TimedCredentialStore(std::shared_ptr<CredentialStore> inner, std::chrono::milliseconds timeout);

    QCoro::Task<std::optional<QString>> read(QString account) override;
    QCoro::Task<> write(QString account, QString secret) override;
    QCoro::Task<> remove(QString account) override;

    struct State {
        bool unresponsive = false;
    };

private:
    std::shared_ptr<CredentialStore> m_inner;
    std::chrono::milliseconds m_timeout;
    std::shared_ptr<State> m_state;
};
