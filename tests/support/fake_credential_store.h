#pragma once

#include "shell/auth/credential_store.h"

#include <QMap>
#include <QStringList>

#include <coroutine>
#include <memory>
#include <vector>

// An in-memory credential store for tests. It can also fail every call (no
// store on the desktop) or hang (a store that never answers) until released.
class FakeCredentialStore : public CredentialStore {
public:
    enum class Mode { Working, Failing, Hanging };

    QCoro::Task<std::optional<QString>> read(QString account) override;
    QCoro::Task<> write(QString account, QString secret) override;
    QCoro::Task<> remove(QString account) override;

    // Hung calls go on (as a working store) on a later turn of the event loop.
    void release();
    int hungCalls() const { return int(m_hung.size()); }

    // Installs a new fake as the store in use and returns it.
    static std::shared_ptr<FakeCredentialStore> install(Mode mode = Mode::Working);

    Mode mode = Mode::Working;
    QMap<QString, QString> entries;
    // "read <account>", "write <account>", "remove <account>", in order.
    QStringList calls;

private:
    QCoro::Task<> gate(const QString& call);
    std::vector<std::coroutine_handle<>> m_hung;
};
