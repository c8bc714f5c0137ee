/*
 * Carries out an Operation's checks, steps and failures. `run` and `failed` catch what a step
 * throws and pass it on. `failed` logs it, then picks the message in this order: the full-disk
 * text, then `failureText`, then `describeException`. It hands that message to `fail`, which shows
 * it and clears the busy flag. `setBusy` forwards only real changes, so the destructor's
 * `setBusy(false)` does nothing once a failure or the caller has already cleared the flag.
 */
#include "kit/operation.h"

#include "common/app_error.h"
#include "common/app_exception_logger.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"

Operation::Operation(QObject* owner, QWidget* page, BusySetter setBusy, QString logLabel, FailureText failureText)
    : m_owner(owner), m_page(page), m_setBusy(std::move(setBusy)), m_logLabel(std::move(logLabel)),
      m_failureText(std::move(failureText))
{
}

Operation::~Operation() { setBusy(false); }

Operation::FailureText Operation::saying(QString message)
{
    return [message = std::move(message)](std::exception_ptr) { return message; };
}

bool Operation::run(const std::function<void()>& step)
{
    try {
        if (step)
            step();
        return true;
    } catch (...) {
        failed(std::current_exception());
        return false;
    }
}

std::optional<QString> Operation::firstFailing(std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules)
        if (!rule.holds)
            return rule.message;
    return std::nullopt;
}

bool Operation::check(std::initializer_list<Rule> rules)
{
    const std::optional<QString> failing = firstFailing(rules);
    if (failing && m_page)
        SnackBarApp::show(m_page, *failing, Status::error, kMessageSeconds);
    return !failing;
}

void Operation::setBusy(bool on)
{
    // A repeated value is dropped, so the setter never hears the same state twice in a row.
    if (on == m_busy)
        return;
    m_busy = on;
    // `m_busy` follows every change, but the setter is called only while the controller still
    // exists, since it usually touches that controller.
    if (m_owner && m_setBusy)
        m_setBusy(on);
}

void Operation::fail(const QString& message)
{
    if (m_page)
        SnackBarApp::show(m_page, message, Status::error, kMessageSeconds);
    setBusy(false);
}

void Operation::failed(std::exception_ptr error)
{
    AppExceptionLogger::logError(error, m_logLabel);
    // A full disk has its own message, which comes before the failure text given for the
    // operation.
    if (const std::optional<QString> full = FormFlow::fullDiskMessage(error))
        fail(*full);
    else
        fail(m_failureText ? m_failureText(error) : describeException(error));
}
