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
    // `falta`, when not empty, names under the value what it lacks.
    StepCard(MaterialIcon::Code icon, const QString& title, const std::optional<QString>& value, bool enabled,
             bool done, const QString& falta = {}, QWidget* parent = nullptr);

    bool isDone() const { return m_done; }
    QString title() const;
    std::optional<QString> valueLine() const;
    QString falta() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_done;
    QLabel* m_title;
    QLabel* m_value = nullptr;
    QLabel* m_falta = nullptr;
};
