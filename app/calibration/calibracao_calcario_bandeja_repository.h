#pragma once

#include "calibration/calibracao_calcario_bandeja_api.h"
#include "calibration/lime_spreader_repository.h"

using CalibracaoCalcarioBandejaRepository = LimeSpreaderRepository<CalibracaoCalcarioBandejaApi>;
