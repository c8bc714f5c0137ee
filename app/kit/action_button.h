#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// The wide green button at the foot of a form, centred, three quarters of the
// window's width (never wider than the place it sits in).
class ActionButton : public QWidget {
    Q_OBJECT
public:
    ActionButton(const QString& text, std::function<void()> onPressed, QWidget* parent = nullptr);

    QPushButton* button() const { return m_button; }
    void setText(const QString& text);
    QString text() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();
    QPushButton* m_button;
    std::function<void()> m_onPressed;
};
