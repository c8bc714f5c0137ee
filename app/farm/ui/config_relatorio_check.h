#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// A labelled tick box of the report settings: a ticked box in the primary
// colour when on, an empty box when off, 10 px, then the label. A tap
// anywhere on the row (or Space/Enter) runs the callback.
class ConfigRelatorioCheck : public QWidget {
    Q_OBJECT
public:
    ConfigRelatorioCheck(const QString& label, bool value, std::function<void()> onTap, QWidget* parent = nullptr);

    bool value() const { return m_value; }
    QString label() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_value;
    std::function<void()> m_onTap;
    QLabel* m_label;
};
