#pragma once

class QWidget;

// Writes one "app.perf" line the first time a widget is painted, with the time
// since the process started: what the start-up benchmark reads.
namespace FirstPaintProbe {
void watch(QWidget* widget, const char* name);
}
