#pragma once

#include "kit/scaffold_app.h"

#include <QFrame>

class BackupExportController;
class BackupImportController;
class BackupBusyLayer;
class QLabel;

// One card of the backup page: icon and title, description, an optional
// warning in red. The whole card reacts to a click (or Enter/Space).
class BackupCard : public QFrame {
    Q_OBJECT
public:
    BackupCard(char16_t icon, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& description, const QString& warning = {});
    QLabel* titleLabel() const { return m_title; }
    QLabel* descriptionLabel() const { return m_description; }
    QLabel* warningLabel() const { return m_warning; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_description;
    QLabel* m_warning;
};

// The page from which the whole database is exported to an encrypted backup
// or replaced by one. Opened from the side menu.
class BackupPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit BackupPage(QWidget* parent = nullptr);

    BackupExportController* exportController() const { return m_export; }
    BackupImportController* importController() const { return m_import; }
    BackupCard* importCard() const { return m_importCard; }
    BackupCard* exportCard() const { return m_exportCard; }
    // The layer over the body while either operation runs.
    QWidget* busyLayer() const;

private:
    void rebuild();
    void retranslate();

    BackupExportController* m_export;
    BackupImportController* m_import;
    BackupCard* m_importCard;
    BackupCard* m_exportCard;
    BackupBusyLayer* m_busy;
};
