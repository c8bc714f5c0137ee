#pragma once

#include "kit/material_icon.h"
#include "kit/scaffold_app.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

// The frame of the login, registration and recovery screens: light grey under
// the wave background, the kit's busy layer, and a click beside any field
// takes the focus away from it.
class AccountFrame : public ScaffoldApp {
    Q_OBJECT
public:
    static const QColor kBackground;

    explicit AccountFrame(QWidget* parent = nullptr);

    // The centred column (at most 500 wide) that holds the screen's content.
    QWidget* column() const { return m_column; }
    // Where the keys go when the screen opens: its first empty field (else
    // its first stop).
    QWidget* firstEmptyField() const;

protected:
    // After the screen filled its fields itself (a stored session read):
    // keys left in a field now filled go on to the first empty one.
    void fieldsFilled();
    // The column's layout, holding the logo "icon-sem-fundo" 100 wide, the
    // title (24, weight 500) under it and the gap of 32 below them.
    QVBoxLayout* startColumn(QLabel*& title);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_column;
};

// A row of the credentials card: a grey icon and a borderless text field
// that leaves 44 pixels free at its right end, under the round button.
class InputLogin : public QWidget {
    Q_OBJECT
public:
    enum class Keyboard { text, email, name };

    InputLogin(MaterialIcon::Code icon, Keyboard keyboard, const QString& hint, bool obscure,
               std::function<void(const QString&)> onChanged = {}, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    void setHint(const QString& hint);

private:
    QLineEdit* m_field;
};

// The round 50-pixel button with the blue-to-green gradient and a white icon.
class RoundActionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 50;
    explicit RoundActionButton(MaterialIcon::Code icon, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaterialIcon::Code m_icon;
};

// A white raised card, square on the left and fully rounded on the right,
// holding the rows; the round button lies over its right end.
class CredentialsCard : public QWidget {
    Q_OBJECT
public:
    CredentialsCard(const QList<QWidget*>& rows, RoundActionButton* button, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_panel;
    RoundActionButton* m_button;
};

// A link on a white raised tab of the card's shape: green text, 14, weight 600.
class LinkTab : public QAbstractButton {
    Q_OBJECT
public:
    explicit LinkTab(const QString& text = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The way back at the top-left corner: a white rounded box with a light
// shadow holding an arrow.
class BackBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit BackBox(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
