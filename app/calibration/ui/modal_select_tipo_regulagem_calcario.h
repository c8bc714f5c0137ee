#pragma once

#include "kit/overlay_dialog.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class TapTarget;

// The kind of lime-spreader calibration: "BANDEJA" (trays) or "TOTAL" (total
// collection); nothing when the dialog is closed any other way.
QCoro::Task<std::optional<QString>> modalSelectTipoRegulagemCalcario(QWidget* context);

// The dialog of modalSelectTipoRegulagemCalcario: the whole window, white,
// with the two choices one above the other.
class TipoRegulagemCalcarioDialog : public OverlayDialog {
    Q_OBJECT
public:
    static const QString kBandeja;
    static const QString kTotal;

    explicit TipoRegulagemCalcarioDialog(QWidget* context);
    std::optional<QString> chosen() const { return m_chosen; }
    TapTarget* bandeja() const { return m_bandeja; }
    TapTarget* total() const { return m_total; }

private:
    TapTarget* choice(const QString& label, int kind, const QString& answer);
    std::optional<QString> m_chosen;
    TapTarget* m_bandeja;
    TapTarget* m_total;
};
