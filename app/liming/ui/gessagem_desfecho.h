#pragma once

#include "liming/gessagem_api.h"

#include <QMetaType>

#include <optional>

// What a gypsum form or result screen hands back as it closes: the record as
// last saved, or that it was deleted (the screens that led to it close too).
struct GessagemDesfecho {
    std::optional<GessagemApi> salva;
    bool excluida = false;
};
Q_DECLARE_METATYPE(GessagemDesfecho)
