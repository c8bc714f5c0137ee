#include "support/log_capture.h"

#include <QLoggingCategory>

namespace {
LogCapture* g_current = nullptr;
}

LogCapture::LogCapture() : m_outer(g_current)
{
    g_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    // Debug lines are part of what tests look at.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\napp.perf.info=false"));
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_current = m_outer;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_current)
        g_current->m_entries.append({QString::fromLatin1(context.category ? context.category : "default"), type, message});
}

QList<LogCapture::Entry> LogCapture::inCategory(const QString& category) const
{
    QList<Entry> out;
    for (const Entry& e : m_entries)
        if (e.category == category)
            out << e;
    return out;
}

int LogCapture::count(const QString& category, const QString& containing) const
{
    int n = 0;
    for (const Entry& e : m_entries)
        if (e.category == category && (containing.isEmpty() || e.message.contains(containing)))
            ++n;
    return n;
}

bool LogCapture::contains(const QString& containing) const
{
    for (const Entry& e : m_entries)
        if (e.message.contains(containing))
            return true;
    return false;
}

QString LogCapture::all() const
{
    QStringList lines;
    for (const Entry& e : m_entries)
        lines << e.category + QStringLiteral(": ") + e.message;
    return lines.join(QLatin1Char('\n'));
}
