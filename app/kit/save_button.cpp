#include "kit/save_button.h"

#include "l10n/app_localizations.h"

// The save caption is the Portuguese one whatever the language in force.
SaveButton::SaveButton(std::function<void()> onPressed, QWidget* parent)
    : ActionButton(AppLocalizationsPt().salvar(), std::move(onPressed), parent)
{
    setObjectName(QStringLiteral("saveButton"));
}
