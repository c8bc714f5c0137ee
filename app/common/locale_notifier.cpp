/*
 * Holds one process-wide optional language code; setValue stores it and signals only when it
 * really changes.
 */
#include "common/locale_notifier.h"

LocaleNotifier& LocaleNotifier::instance()
{
    static LocaleNotifier notifier;
    return notifier;
}

void LocaleNotifier::setValue(std::optional<QString> languageCode)
{
    if (m_value == languageCode)
        return;
    m_value = std::move(languageCode);
    emit changed();
}
