#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// Seed or fertilizer: answers "SEMENTE", "ADUBO", or nothing when closed
// by the back arrow or dismissed.
QCoro::Task<std::optional<QString>> modalSelectTipoRegulagemPlantadeira(QWidget* context);
