#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// Export of the backup page: asks for a password, encrypts the database into
// its backup file on a worker and hands the file to the platform's sharing.
class BackupExportController : public QObject {
    Q_OBJECT
public:
    explicit BackupExportController(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // The whole export, from the password to the message. Never throws: every
    // failure ends with the busy flag cleared and an error message.
    QCoro::Task<> exportData(QWidget* context);
    QCoro::Task<QString> getLocalDatabasePath();

signals:
    void changed();

private:
    QCoro::Task<QString> criptografarBanco(QString databasePath, QString password);

    bool m_loading = false;
};
