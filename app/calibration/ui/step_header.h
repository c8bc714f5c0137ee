#pragma once

#include "kit/material_icon.h"

#include <QWidget>

class QLabel;
class QVariantAnimation;

// The green panel at the top of a step page, rounded at its lower corners:
// the step's picture in white and a large white text below it. A text that
// is only a prompt is drawn at 90 % size; the change is animated.
class StepHeader : public QWidget {
    Q_OBJECT
public:
    // `pictureFraction`: the picture's width as a part of the window's width.
    StepHeader(const QString& picture, MaterialIcon::Code standIn, double pictureFraction, QWidget* parent = nullptr);

    void setText(const QString& text, bool prompt);
    // The text's full size in pixels (30 unless set).
    void setTextPixelSize(double px);
    QString text() const;
    bool isPrompt() const { return m_prompt; }
    QLabel* textLabel() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyScale(double scale);
    void placePicture();

    QString m_picture;
    MaterialIcon::Code m_standIn;
    double m_fraction;
    QLabel* m_image;
    QLabel* m_text;
    QVariantAnimation* m_animation;
    bool m_prompt = false;
    double m_scale = 1.0;
    double m_px = 30;
};
