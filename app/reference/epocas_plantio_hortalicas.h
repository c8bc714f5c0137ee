#pragma once

#include "common/json_text.h"

// The built-in planting-season table of 48 vegetables, as literal key-value
// entries (a JSON array), in alphabetical order with accents ignored. Built on
// first use and never changed.
const JsonValue& epocasPlantioHortalicas();
