/*
 * Defines the static font-size rule; the member overload passes in the window's width.
 */
#include "common/context_extension.h"

#include <QtGlobal>

double ContextExtension::fontSize(double x, double screenWidth) { return qMin(1.2 * x, screenWidth * x / 340.0); }
