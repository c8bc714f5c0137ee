#pragma once

#include "fertilization/adubacao_api.h"

class AppLocalizations;
class QVBoxLayout;

// The recommended sources of a simplified result: each source the record has
// with its dose, or, when the mixture is not calculable, the message and the
// sources' names without doses.
namespace ResultadoRecomendacao {
void preencher(QVBoxLayout* layout, const AdubacaoApi& adubacao, const AppLocalizations& texts, bool duasCasasFixas);
}
