#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a round thumb that sits on the
// right, green, while it is on. A tap (or Space) flips it and reports the
// new state through toggled().
class SwitchApp : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchApp(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
