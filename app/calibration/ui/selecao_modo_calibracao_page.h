#pragma once

#include "kit/scaffold_app.h"

class QStackedWidget;
class QTimer;
class QVBoxLayout;

// Chooses the mode of a new sprayer calibration: closes with manual,
// automatico or rapido (the quick form), or without a value by the back arrow. The two cards appear
// after a short wait (a spinner until then).
class SelecaoModoCalibracaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    static constexpr int kRevealMs = 2000;

    explicit SelecaoModoCalibracaoPage(QWidget* parent = nullptr);

    // Shows the cards at once (the wait's end).
    void revealCards();
    bool cardsShown() const;

private:
    void render();

    QStackedWidget* m_area = nullptr;
    bool m_revealed = false;
    QTimer* m_wait;
    QWidget* m_content;
};
