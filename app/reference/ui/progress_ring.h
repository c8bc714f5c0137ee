#pragma once

#include <QString>
#include <QWidget>

// A determinate progress ring with its text in the middle: 80 by 80, an 8-wide
// stroke, the track in the divider colour and the progress in the accent.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget* parent = nullptr);

    // `fraction` 0..1 (more fills the ring); `text` is shown as given.
    void setProgress(double fraction, const QString& text);
    double fraction() const { return m_fraction; }
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction = 0;
    QString m_text;
};
