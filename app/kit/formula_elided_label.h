#pragma once

#include <QLabel>

// One line of text in the chemical-formula markup ("Kinf(2)O"), cut with an
// ellipsis when it is wider than the label.
class FormulaElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormulaElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The text in the markup, as given.
    QString markup() const { return m_markup; }
    void setMarkup(const QString& text);
    // Plain: the text is shown as written, markup or not.
    void setPlain(bool plain);

    // The width the whole text takes in `font`, uncut.
    int widthIn(const QFont& font) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();
    QString m_markup;
    bool m_plain = false;
};
