#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <optional>

// The months of the vegetable planting windows, in calendar order.
enum class EnumMes { JAN, FEV, MAR, ABR, MAI, JUN, JUL, AGO, SET, OUT, NOV, DEZ };

namespace EnumMesOps {

// "JAN", ...
QString name(EnumMes mes);
// The member whose name equals the text exactly; nothing for any other.
std::optional<EnumMes> fromName(const QString& name);
// The month's display label ("Janeiro"), a fixed Portuguese text.
AppLocalizations::Key rotulo(EnumMes mes);
// The label of month 1..12 (the calendar tiles'); January for anything outside.
AppLocalizations::Key rotuloDoMes(int mes);

} // namespace EnumMesOps
