/*
 * Holds and edits the keypad's text one key at a time and reads it as a number. The text may start
 * from a stored value, and only digits and a single separator can be typed.
 */
#include "calibration/keypad_text.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

KeypadText::KeypadText(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return;
    // 50.0 is whole and prints "50"; 10.5 is not, and its shortest text "10.5" becomes "10,5".
    if (std::trunc(*value) == *value)
        m_text = QString::number(*value, 'f', 0);
    else
        m_text = QString::number(*value, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
    // -0.0 passes the whole-number test and prints "-0", which the keypad shows as plain "0".
    if (m_text == u"-0"_s)
        m_text = u"0"_s;
}

bool KeypadText::onTextInput(const QString& key)
{
    if (key.size() != 1)
        return false;
    const QChar c = key.front();
    if (c == u',' || c == u'.') {
        // A second separator of either kind is refused, so "10,5" ignores a further "." key.
        if (m_text.contains(u',') || m_text.contains(u'.'))
            return false;
        m_text.append(c);
        return true;
    }
    if (c < u'0' || c > u'9')
        return false;
    m_text.append(c);
    return true;
}

bool KeypadText::onBackspace()
{
    if (m_text.isEmpty())
        return false;
    m_text.chop(1);
    return true;
}

bool KeypadText::onClean()
{
    if (m_text.isEmpty())
        return false;
    m_text.clear();
    return true;
}

std::optional<double> KeypadText::value() const
{
    QString text = m_text;
    text.replace(u',', u'.');
    bool ok = false;
    // The C locale reads "." as the separator whatever the system language; "," alone becomes "."
    // and fails to parse.
    const double parsed = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}
