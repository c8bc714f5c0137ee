#pragma once

class QApplication;

// What the platform asks of the application object: its identity, and that the
// process ends when the last window has been closed.
class AppDelegate {
public:
    explicit AppDelegate(QApplication& application);
};
