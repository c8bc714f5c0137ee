#pragma once

#include <QFrame>

class QVBoxLayout;

// A raised white card with rounded corners holding a column of widgets.
class RaisedCard : public QFrame {
    Q_OBJECT
public:
    explicit RaisedCard(QWidget* parent = nullptr, int padding = 16);
    QVBoxLayout* column() const { return m_column; }
    void add(QWidget* widget, Qt::Alignment alignment = {});

private:
    QVBoxLayout* m_column;
};
