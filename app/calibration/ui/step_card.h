#pragma once

#include "kit/material_icon.h"
#include "kit/tap_target.h"

#include <optional>

class QLabel;

// One step of the step-by-step calibration: icon, title, value line and a
// status mark. Done: filled green with a check; not enabled: faded, and a
// tap does nothing.
class StepCard : public TapTarget {
    Q_OBJECT
public:
    StepCard(MaterialIcon::Code icon, const QString& title, const std::optional<QString>& value, bool enabled,
             bool done, QWidget* parent = nullptr);

    bool isDone() const { return m_done; }
    QString title() const;
    std::optional<QString> valueLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_done;
    QLabel* m_title;
    QLabel* m_value = nullptr;
};
