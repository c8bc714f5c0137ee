#pragma once

#include <QWidget>
#include <qcoro/qcorotask.h>

class QLabel;
class QVariantAnimation;

// The moving logo of the splash page: the application icon, 300 × 300, glides
// from 300 pixels left of the centre to 300 pixels right of it in 4 seconds,
// slow at both ends, and starts again at the left, for as long as it lives.
class IconMove : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;
    static constexpr int kLogoSize = 300;
    static constexpr double kTravel = 300;

    explicit IconMove(QWidget* parent = nullptr);

    // The horizontal offset from the centre at a point of the cycle (0 to 1):
    // the standard ease-in-out curve (cubic, 0.42, 0, 0.58, 1) mapped to −300 … +300.
    static double offsetAt(double progress);
    double offset() const { return m_offset; }
    QVariantAnimation* animation() const { return m_animation; }

    QSize sizeHint() const override { return {2 * int(kTravel) + kLogoSize, kLogoSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* m_animation;
    QPixmap m_logo;
    double m_offset = -kTravel;
};

// The first page: the moving logo, the title and the maker's credit, shown
// while it signs in again with the stored session. It then opens the home
// page, or the login page when there is no session or it is refused.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    explicit SplashPage(QWidget* parent = nullptr);

    IconMove* iconMove() const { return m_iconMove; }
    QLabel* title() const { return m_title; }
    QLabel* credit() const { return m_credit; }

    // Decides where the user goes; started once, right after the page is made.
    QCoro::Task<> onInit();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void updateFonts();

    IconMove* m_iconMove;
    QLabel* m_title;
    QLabel* m_credit;
};
