#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

// Process-wide application controller.
class AppController {
public:
    static AppController& singleton();

    // One row in the access log for this start.
    void initPlatformState();

    // Ends the session and goes back to a new splash page, which becomes the
    // only page: the session's removal is started (not awaited), then the
    // stack is replaced. Reports nothing to the user.
    void logout(QWidget* context);

    // What removes the stored session (SessaoUsuario::logout unless replaced).
    // Its first step must drop the session at once, before the new splash
    // page reads it.
    using SessionLogout = std::function<QCoro::Task<>()>;
    void setSessionLogout(SessionLogout sessionLogout);

private:
    AppController();
    SessionLogout m_sessionLogout;
};

// The library-level name of the one controller.
AppController& appController();
