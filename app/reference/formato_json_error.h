#pragma once

#include "common/app_error.h"

// A data file that breaks its format: a value of the wrong JSON type, a date
// that is no ISO-8601 date-time, a top level of the wrong kind.
class FormatoJsonError : public AppError {
public:
    using AppError::AppError;
};
