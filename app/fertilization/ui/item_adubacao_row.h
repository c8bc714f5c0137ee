#pragma once

#include "fertilization/item_adubcao.h"

#include <QAbstractButton>

// One saved fertilization in the history: the kind's picture in a round
// avatar, the crop (or "no crop"), the kind, number and date, a chevron; a
// tap runs the item's action.
class ItemAdubacaoRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemAdubacaoRow(ItemAdubcao item, QWidget* parent = nullptr);
    const ItemAdubcao& item() const { return m_item; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ItemAdubcao m_item;
};
