#pragma once

#include "calibration/calibracao_calcario_total_api.h"
#include "calibration/lime_spreader_repository.h"

using CalibracaoCalcarioTotalRepository = LimeSpreaderRepository<CalibracaoCalcarioTotalApi>;
