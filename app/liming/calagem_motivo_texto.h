#pragma once

#include "l10n/app_localizations.h"
#include "liming/motivo_sem_dose.h"

// The message a liming page shows when its formula gives no dose.
namespace CalagemMotivoTexto {

AppLocalizations::Key chave(MotivoSemDose motivo);

} // namespace CalagemMotivoTexto
