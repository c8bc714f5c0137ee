#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// Import of the backup page: picks a backup, asks for its password and puts
// its database in the place of the current one. The current database is
// left exactly as it was whenever the import does not succeed.
class BackupImportController : public QObject {
    Q_OBJECT
public:
    explicit BackupImportController(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // The whole import. Never throws: every ending clears the busy flag.
    QCoro::Task<> inportData(QWidget* context);

signals:
    void changed();

private:
    bool arquivoPareceCriptografado(const QString& path) const;
    QCoro::Task<> descriptografarBanco(QString chosenPath, QString databasePath, QString password);

    bool m_loading = false;
};
