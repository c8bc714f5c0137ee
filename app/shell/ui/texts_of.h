#pragma once

#include "l10n/localizations.h"

#include <QWidget>

// The catalogue of a widget's place: the one of its root, or the one in
// force (pages built before they are placed). Null before any exists.
inline const AppLocalizations* textsOf(const QWidget* widget)
{
    if (const AppLocalizations* texts = AppLocalizations::of(widget))
        return texts;
    return LocalizationScope::instance().catalogue().get();
}
