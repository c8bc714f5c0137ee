/*
 * A number field built on InputField. The constructor picks an integer or a two-place decimal
 * validator according to whether keyboardType is given. Each edit reports the text converted by
 * valueOf. On focus in and focus out, the event filter rewrites the text into its editText form.
 */
#include "kit/input_number.h"

#include "common/app_string.h"
#include "common/decimal_input_formatter.h"
#include "common/integer_input_formatter.h"
#include "kit/input_style.h"
#include "l10n/localizations.h"

#include <QEvent>
#include <QLineEdit>

#include <cmath>

InputNumber::InputNumber(Args args, QWidget* parent)
    : InputField(args.controller, args.label, true, args.autofocus, parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputNumber"));
    if (m_args.keyboardType) {
        // The validator is parented to the line edit, so it is deleted with it.
        lineEdit()->setValidator(new IntegerInputFormatter(QString(), lineEdit()));
        lineEdit()->setInputMethodHints(*m_args.keyboardType);
    } else {
        lineEdit()->setValidator(new DecimalInputFormatter(2, QString(), lineEdit()));
        lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
}

double InputNumber::valueOf(const QString& text) const
{
    const double value = AppString::toDoubleReplace(text);
    // The fraction is dropped toward zero: a read value of -2.7 gives -2 and 2.7 gives 2.
    return isInteger() ? std::trunc(value) : value;
}

QString InputNumber::editText(const QString& text) const
{
    const QString locale = t().localeName();
    if (isInteger()) {
        const std::optional<qint64> whole = IntegerInputFormatter::read(text, locale);
        // A text the integer formatter cannot read is shown unchanged.
        return whole ? QString::number(*whole) : text;
    }
    return DecimalInputFormatter::editText(text, locale);
}

void InputNumber::edited(const QString& text)
{
    if (m_args.onChanged)
        m_args.onChanged(valueOf(text));
}

bool InputNumber::eventFilter(QObject* watched, QEvent* event)
{
    // The value stays what it was; only its writing changes, so nothing is reported.
    if (watched == lineEdit() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        InputStyle::showAs(lineEdit(), controller(), editText(lineEdit()->text()));
    // InputField's own filtering still runs after the text is rewritten.
    return InputField::eventFilter(watched, event);
}
