#include "support/log_capture.h"

#include <QLoggingCategory>

namespace {
LogCapture* g_current = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Debug lines are part of what tests look at. Rules from QT_LOGGING_RULES win
// over setFilterRules(), so the categories are switched on after the rules ran.
void captureFilter(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    category->setEnabled(QtDebugMsg, true);
    if (qstrcmp(category->categoryName(), "app.perf") == 0)
        category->setEnabled(QtInfoMsg, false);
}
} // namespace

LogCapture::LogCapture() : m_outer(g_current)
{
    g_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    if (!m_outer) {
        // Installing runs the filter at once, before the previous one is known;
        // the second pass applies the rules first.
        g_previousFilter = nullptr;
        g_previousFilter = QLoggingCategory::installFilter(&captureFilter);
        QLoggingCategory::installFilter(&captureFilter);
    }
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_current = m_outer;
    if (!m_outer)
        QLoggingCategory::installFilter(g_previousFilter);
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
