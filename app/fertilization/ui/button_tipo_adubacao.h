#pragma once

#include "kit/material_icon.h"

#include <QAbstractButton>

#include <functional>

class QLabel;

// One row of the fertilization kind chooser: the kind's picture, its title in
// bold and, when there is one, a smaller, lighter subtitle under it.
class ButtonTipoAdubacao : public QAbstractButton {
    Q_OBJECT
public:
    struct Args {
        std::function<void()> onTap;
        QString imagem; // asset name, "table" for assets/images/table.png
        MaterialIcon::Code standIn = MaterialIcon::spa;
        QString titulo;
        QString subtitulo;
    };
    explicit ButtonTipoAdubacao(Args args, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Args m_args;
    QLabel* m_titulo;
    QLabel* m_subtitulo;
};
