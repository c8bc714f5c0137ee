#pragma once

#include "catalogs/calcario_api.h"
#include "catalogs/tipo_adubacao_api.h"
#include "catalogs/tipo_adubo_api.h"

#include <QString>

#include <optional>

class AppLocalizations;

// Display labels of the fertilizer types, fertilization types and lime
// types, from the given texts; the empty text for no record.
class CatalogLabelHelper {
public:
    static QString tipoAduboLabel(const AppLocalizations& texts, const std::optional<TipoAduboApi>& tipo);
    static QString tipoAdubacaoLabel(const AppLocalizations& texts, const std::optional<TipoAdubacaoApi>& tipo);
    // By base code only: a lime without one shows its own type text.
    static QString calcarioTipoLabel(const AppLocalizations& texts, const std::optional<CalcarioApi>& calcario);
};
