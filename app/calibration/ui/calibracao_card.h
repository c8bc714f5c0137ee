#pragma once

#include "calibration/calibracao.h"
#include "kit/tap_target.h"

#include <functional>

class QLabel;

// One calibration of the history: the measuring-cup badge, the mode as title,
// the last change below it and the menu with "Excluir" (no question asked).
class CalibracaoCard : public TapTarget {
    Q_OBJECT
public:
    CalibracaoCard(CalibracaoPtr calibracao, std::function<void()> onOpen, std::function<void()> onDelete,
                   QWidget* parent = nullptr);

    // The texts the card shows for the calibration, in the interface language.
    static QString title(const Calibracao& calibracao);
    static QString subtitle(const Calibracao& calibracao);

    QString titleText() const;
    QString subtitleText() const;

private:
    CalibracaoPtr m_calibracao;
    QLabel* m_title;
    QLabel* m_subtitle;
};
