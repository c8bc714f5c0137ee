#pragma once

#include "common/app_error.h"

// A function was given a value it refuses (a flow of zero, an empty list).
class InvalidArgumentError : public AppError {
public:
    using AppError::AppError;
};
