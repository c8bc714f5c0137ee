#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

// A rule of a check list: whether it holds, and the message to show when it
// does not.
struct Rule {
    bool holds;
    QString message;
};

// One operation of a page's controller (sign in, export a backup...), from
// its checks to its last message:
//
//     Operation op(this, page, [this](bool on) { setLoading(on); }, u"Erro ao exportar backup"_s);
//     if (!op.check({{!email.isEmpty(), t().loginEmailNaoInformado()}, ...}))
//         co_return;
//     op.setBusy(true);
//     try {
//         const auto answer = co_await request();
//         if (!op.alive())
//             co_return;
//         ...
//     } catch (...) {
//         op.failed(std::current_exception());
//     }
//
// - The busy flag goes through the setter given, and only while the controller
//   is alive; whatever way the operation ends, the flag is cleared.
// - After each co_await, `alive()` tells whether the controller and its page
//   are still there; when not, the operation returns at once.
// - What a step throws is caught by the operation's body (or by `run`, for
//   a step that needs no co_await) and handed to `failed`: it is logged once through AppExceptionLogger under the
//   operation's label, the busy flag is cleared and the failure's message is
//   shown. Steps that answer their errors as text use `fail(message)`.
class Operation {
public:
    using BusySetter = std::function<void(bool)>;
    using FailureText = std::function<QString(std::exception_ptr)>;
    // How long the operation's messages stay.
    static constexpr int kMessageSeconds = 5;

    // `owner` is the controller, `page` where messages show. `logLabel` names
    // the operation in the exception log; `failureText` turns what was thrown
    // into the message shown (by default, what the exception says).
    Operation(QObject* owner, QWidget* page, BusySetter setBusy, QString logLabel = {}, FailureText failureText = {});
    // A failure text that is one message whatever was thrown.
    static FailureText saying(QString message);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // The message of the first rule that does not hold; nothing when all hold.
    static std::optional<QString> firstFailing(std::initializer_list<Rule> rules);
    // Shows the first failing rule's message as an error; true when all hold.
    bool check(std::initializer_list<Rule> rules);

    void setBusy(bool on);
    bool alive() const { return m_owner && m_page; }
    QWidget* page() const { return m_page; }

    // Runs one step that throws on failure (a repository's write): what it
    // throws goes to `failed`. True when the step ran through.
    bool run(const std::function<void()>& step);

    // Shows the message as an error and clears the busy flag.
    void fail(const QString& message);
    // Logs what was thrown, clears the busy flag and shows the failure's message.
    void failed(std::exception_ptr error);

private:
    QPointer<QObject> m_owner;
    QPointer<QWidget> m_page;
    BusySetter m_setBusy;
    QString m_logLabel;
    FailureText m_failureText;
    bool m_busy = false;
};
