/*
 * Declares a round indeterminate progress widget of fixed diameter and colour that animates only
 * while visible.
 */
#pragma once

#include "kit/style.h"

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// An indeterminate circular progress indicator (a turning arc).
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    // Defaults to 36 pixels in the success colour.
    explicit ProgressSpinner(QWidget* parent = nullptr, int diameter = 36,
                             QColor color = Style::success);
    QSize sizeHint() const override;
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    QColor m_color;
    qreal m_phase = 0;
    QVariantAnimation* m_animation;
};
