#include "kit/input_number.h"

#include "common/app_string.h"
#include "common/decimal_input_formatter.h"
#include "common/integer_input_formatter.h"

#include <QLineEdit>

InputNumber::InputNumber(Args args, QWidget* parent)
    : InputField(args.controller, args.label, true, args.autofocus, parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputNumber"));
    if (m_args.keyboardType) {
        lineEdit()->setValidator(new IntegerInputFormatter(lineEdit()));
        lineEdit()->setInputMethodHints(*m_args.keyboardType);
    } else {
        lineEdit()->setValidator(new DecimalInputFormatter(2, QString(), lineEdit()));
        lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
}

void InputNumber::edited(const QString& text)
{
    if (m_args.onChanged)
        m_args.onChanged(AppString::toDoubleReplace(text));
}
