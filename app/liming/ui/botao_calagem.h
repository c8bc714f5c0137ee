#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QPushButton>

#include <functional>

// One of the three actions under a liming's result: a full-width outlined
// box in its colour with its picture and label centred.
class BotaoCalagem : public QPushButton {
    Q_OBJECT
public:
    // `imagem` is an asset picture's name; `standIn` the icon drawn while the
    // build ships no such picture (or when there is no picture at all).
    BotaoCalagem(const QString& texto, const QString& imagem, MaterialIcon::Code standIn, const QColor& cor,
                 std::function<void()> onTap, QWidget* parent = nullptr);

    QColor cor() const { return m_cor; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void restyle();
    QString m_imagem;
    MaterialIcon::Code m_standIn;
    QColor m_cor;
};

// The estimate (green), the liming report (red) and saving (blue).
BotaoCalagem* botaoEvolucao(std::function<void()> onTap);
BotaoCalagem* botaoRelatorioPdf(std::function<void()> onTap);
BotaoCalagem* botaoSalvarCalagem(std::function<void()> onTap);
