#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

// One line of text cut with an ellipsis where the width ends; the whole text
// is its tooltip.
class ElidedText : public QLabel {
    Q_OBJECT
public:
    ElidedText(const QString& text, double px, int weight, const QColor& color, QWidget* parent = nullptr);
    QString fullText() const { return m_text; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString m_text;
};
