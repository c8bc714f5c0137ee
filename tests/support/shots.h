#pragma once

#include <QString>

class QWidget;

// Pictures for a person to look at: the folder named by GLEBORA_SHOTS_DIR,
// empty when it is not set (the picture tests then skip).
QString shotsDir();
// Saves the widget as `name` in that folder (nothing without it); under a real X server, also
// what the screen shows, as "screen_<name>".
void saveShot(QWidget* widget, const QString& name);
