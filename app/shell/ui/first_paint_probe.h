#pragma once

class QWidget;

// Writes one "app.perf" line the first time a widget, or anything inside it,
// is painted: what the start-up benchmark reads.
namespace FirstPaintProbe {
void watch(QWidget* widget, const char* name);
}
