#pragma once

#include "kit/material_icon.h"

#include <QAbstractButton>

// The round green button floating at the lower right of a page (usually "add").
class FloatingActionButtonApp : public QAbstractButton {
    Q_OBJECT
public:
    explicit FloatingActionButtonApp(MaterialIcon::Code icon = MaterialIcon::add, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MaterialIcon::Code m_icon;
    bool m_hover = false;
};
