#pragma once

#include "kit/material_icon.h"

#include <QAbstractButton>

// A white icon over a small white caption, for the perimeter map's bottom bar.
class IconButtonApp : public QAbstractButton {
    Q_OBJECT
public:
    IconButtonApp(MaterialIcon::Code icon, const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaterialIcon::Code m_icon;
};
