#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects the developer log while it lives.
class LogCapture {
public:
    struct Entry {
        QString category;
        QtMsgType type;
        QString message;
    };

    LogCapture();
    ~LogCapture();

    const QList<Entry>& entries() const { return m_entries; }
    QList<Entry> inCategory(const QString& category) const;
    int count(const QString& category, const QString& containing = {}) const;
    bool contains(const QString& containing) const;
    // Every message, joined, to search for things that must never be logged.
    QString all() const;
    void clear() { m_entries.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QList<Entry> m_entries;
    QtMessageHandler m_previous;
    LogCapture* m_outer;
};
