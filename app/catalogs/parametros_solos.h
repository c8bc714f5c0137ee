#pragma once

#include <QVariantList>

// The reference bands of soil chemistry by texture class, as nested maps:
// "arenoso", "medio", "argiloso" and "geral", in this order.
const QVariantList& parametrosSolos();
