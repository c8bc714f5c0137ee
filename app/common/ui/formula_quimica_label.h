#pragma once

#include <QWidget>

// A label that draws the chemical-formula markup of its text ("Kinf(2)O" as K₂O, with
// a real lowered 2 in a smaller size). It takes its font and text colour from the
// widget's own font and palette (WindowText), like a QLabel.
class FormulaQuimicaLabel : public QWidget {
    Q_OBJECT
public:
    explicit FormulaQuimicaLabel(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
