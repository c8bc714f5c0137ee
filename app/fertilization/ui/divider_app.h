#pragma once

#include <QWidget>

class QLabel;

// A section header: the text in bold white on a green box with rounded
// corners, between two green lines that fill the rest of the row.
class DividerApp : public QWidget {
    Q_OBJECT
public:
    explicit DividerApp(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};
