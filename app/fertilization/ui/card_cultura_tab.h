#pragma once

#include "catalogs/cultura_api.h"

#include <QWidget>

class QLabel;

// A crop on one line: its picture 35 wide (an empty space when it has none),
// then its name in bold.
class CardCulturaTab : public QWidget {
    Q_OBJECT
public:
    explicit CardCulturaTab(const CulturaApi& cultura, QWidget* parent = nullptr);
    QLabel* picture() const { return m_picture; }
    QLabel* name() const { return m_name; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    QLabel* m_picture;
    QLabel* m_name;
};
