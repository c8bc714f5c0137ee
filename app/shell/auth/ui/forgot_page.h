#pragma once

// ForgotPage lives with RegisterPage: the two share their frame and controllers.
#include "shell/auth/ui/register_page.h"
