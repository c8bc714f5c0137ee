/*
 * A plain-text InputField that passes each edit's raw text to onChanged when one is set.
 */
#include "kit/input_text.h"

InputText::InputText(Args args, QWidget* parent)
    : InputField(args.controller, args.label, false, args.autofocus, parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputText"));
}

void InputText::edited(const QString& text)
{
    if (m_args.onChanged)
        m_args.onChanged(text);
}
