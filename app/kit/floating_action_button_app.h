#pragma once

#include "kit/material_icon.h"

#include <QAbstractButton>

// The round green button floating at the lower right of a page (usually
// "add"); with a label, the extended button: a green pill with the icon and
// the label ("Adicionar Calagem").
class FloatingActionButtonApp : public QAbstractButton {
    Q_OBJECT
public:
    explicit FloatingActionButtonApp(MaterialIcon::Code icon = MaterialIcon::add, QWidget* parent = nullptr);
    // The extended button.
    FloatingActionButtonApp(MaterialIcon::Code icon, const QString& label, QWidget* parent = nullptr);
    // Changes the label (a new language); the button keeps its lower right corner.
    void setLabel(const QString& label);
    bool isExtended() const { return !text().isEmpty(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MaterialIcon::Code m_icon;
    bool m_hover = false;
};
