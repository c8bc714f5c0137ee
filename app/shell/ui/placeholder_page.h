#pragma once

#include <QWidget>

class QLabel;

// What the window shows while the application starts: a white page with the
// application icon in the middle. If the start fails it says so in one line.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(QWidget* parent = nullptr);
    void showError(const QString& line);
    QString errorText() const;

private:
    QLabel* m_error;
};
