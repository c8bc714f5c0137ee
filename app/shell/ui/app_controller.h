#pragma once

// Process-wide application controller.
class AppController {
public:
    static AppController& singleton();

    // One row in the access log for this start.
    void initPlatformState();

private:
    AppController() = default;
};

// The library-level name of the one controller.
AppController& appController();
