#pragma once

class QWidget;

// Puts the application's root widget into the engine's view (or, in tests,
// into any host widget), replacing the one shown before.
namespace RootHost {
void show(QWidget* host, QWidget* root);
}
