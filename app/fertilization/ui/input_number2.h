#pragma once

#include "common/text_editing_controller.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

// The numeric field of the complete fertilization form: a pale green rounded
// box with the caption (when given) above the typed number. It takes what
// DecimalInputFormatter allows with two decimals, but no minus sign; after every edit the text,
// without the strip text (a unit such as " m"), is read as a number and
// handed over: an empty or unreadable text gives 0, never no value.
class InputNumber2 : public QWidget {
    Q_OBJECT
public:
    struct Args {
        TextEditingController* controller = nullptr; // the form controller's
        QString label;
        std::function<void(double)> onChanged;
        QString strip;
        int width = 0; // 0: as wide as the place it sits in
    };

    explicit InputNumber2(Args args, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QLabel* labelLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    Args m_args;
    QPointer<TextEditingController> m_controller;
    QLabel* m_label = nullptr;
    QLineEdit* m_edit;
};
