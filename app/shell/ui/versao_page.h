#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The update page: the installed and the new version, and the download of
// the new one. It replaces every page and has no way back.
class VersaoPage : public QWidget {
    Q_OBJECT
public:
    VersaoPage(QString versaoLocal, QString versaoOnline, QWidget* parent = nullptr);

    const QString& versaoLocal() const { return m_versaoLocal; }
    const QString& versaoOnline() const { return m_versaoOnline; }
    QPushButton* downloadButton() const { return m_download; }

private:
    QWidget* buildVersionCard(char16_t icon, const QColor& color, const QString& label, const QString& value,
                              bool isHighlighted = false);
    void retranslate();

    QString m_versaoLocal;
    QString m_versaoOnline;
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_badge;
    QLabel* m_installedLabel;
    QLabel* m_newLabel;
    QLabel* m_noticeTitle;
    QLabel* m_noticeText;
    QPushButton* m_download;
};
