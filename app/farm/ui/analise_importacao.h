#pragma once

#include "common/en_tipo_preenchimento.h"
#include "farm/analise_api.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// Reads a laboratory report the way the person chose (camera, image, PDF)
// through the AI service. A failure shows its warning with the error's text
// on `context`'s window; a read analysis comes back completed (new uuid, Na
// and P defaults, today's date) and unsaved. Nothing for the manual mode.
QCoro::Task<std::optional<AnaliseApi>> importaAnalise(QWidget* context, EnTipoPreenchimento modo);
