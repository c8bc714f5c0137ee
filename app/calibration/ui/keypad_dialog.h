#pragma once

#include "calibration/keypad_text.h"
#include "kit/overlay_dialog.h"

#include <QString>

#include <optional>

class QLabel;
class QPushButton;

// The calibration keypad: a dialog over the whole window with a large
// display and an on-screen keypad. A click beside it does not close it; the
// confirm key, the back arrow and Escape do, and every way of closing
// answers the typed text read as a number (nothing when it does not read).
class KeypadDialog : public OverlayDialog {
    Q_OBJECT
public:
    KeypadDialog(QWidget* context, std::optional<double> value, const QString& title, const QString& unit);

    const KeypadText& typed() const { return m_text; }
    // The key with that label ("7", ",", "C", "⌫"; "ok" for confirm).
    QPushButton* key(const QString& label) const;
    QPushButton* backButton() const { return m_back; }
    QLabel* display() const { return m_display; }

    static QCoro::Task<std::optional<double>> ask(QWidget* context, std::optional<double> value, QString title,
                                                  QString unit);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(const QString& key);
    void refresh();

    KeypadText m_text;
    QString m_unit;
    QLabel* m_display;
    QPushButton* m_back;
    QList<QPushButton*> m_keys;
};
