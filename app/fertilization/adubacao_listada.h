#pragma once

#include "catalogs/cultura_api.h"

#include <QDateTime>

#include <optional>

// A simplified fertilization as the history lists it: what its card shows
// and the id by which the one tapped is read whole. A whole record is some
// kilobytes (with room for its analysis, sources and catalog rows); ten
// thousand of them were sixty megabytes to fill and free at every load.
struct AdubacaoListada {
    std::optional<qint64> id;
    QDateTime dataAlteracao;
    // The crops of its export row and of its interpretation table.
    std::optional<CulturaApi> culturaExportacao;
    std::optional<CulturaApi> culturaTabela;
};
