#pragma once

#include "calibration/enum_tipo_porporcional_constante.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <QString>

#include <optional>

class AppLocalizations;

// The single-value steps of a sprayer calibration: application band, nozzle
// spacing, desired rate, current pressure and the flow meter's constant.
enum class StepValueKind { faixaAplicacao, espacamento, vazaoDesejada, pressaoAtual, constante };

// One value page's state: its own copy of the value, the typed text and, for
// the constant, the chosen type. Salvar is offered once something is typed; a
// value it cannot take (0 where the calculation divides by it, a value outside
// its range) is refused with a message saying why.
class StepValueController : public QObject {
    Q_OBJECT
public:
    explicit StepValueController(StepValueKind kind, QObject* parent = nullptr);

    StepValueKind kind;
    double value = 0;
    TextEditingController texto;
    EnumTipoPorporcionalConstante tipo = EnumTipoPorporcionalConstante::inversa;

    // The value received, or the page's default (30 m, 50 cm, 100 L/ha);
    // the input shows it with two decimals, or stays empty.
    void initController(std::optional<double> received,
                        std::optional<EnumTipoPorporcionalConstante> tipoRecebido = std::nullopt);
    // What the input reports on every edit: the number read (0 when it does
    // not read) and the text as typed.
    void setValue(double typed);
    void setTipo(EnumTipoPorporcionalConstante novo);

    bool canSave() const { return !texto.text().trimmed().isEmpty(); }
    // Why the value typed cannot be taken; nothing when it can.
    std::optional<QString> failure(const AppLocalizations& texts) const;
    // The page's title, which also names the value in messages.
    static QString title(StepValueKind kind, const AppLocalizations& texts);
    // The header: the typed text and the unit, or the prompt while empty.
    QString headerText(const AppLocalizations& texts) const;
    bool headerIsPrompt() const { return texto.text().isEmpty(); }

    static std::optional<double> defaultValue(StepValueKind kind);
    // " m", " cm"...: what follows the typed text in the header.
    static QString unitSuffix(StepValueKind kind, const AppLocalizations& texts);

signals:
    void changed();
};
