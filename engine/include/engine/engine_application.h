#pragma once

#include "engine/engine_export.h"

#include <QApplication>

#include <exception>
#include <functional>

namespace engine {

// The application object of the engine. No exception may travel through Qt's
// event loop: whatever escapes an event handler is caught here and handed to
// the error hook the application installs (or printed when none is set).
class ENGINE_EXPORT EngineApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHook = std::function<void(std::exception_ptr)>;

    EngineApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static void setErrorHook(ErrorHook hook);
    // Routes an exception the way notify() does; usable where no event is involved.
    static void reportError(std::exception_ptr error);
};

} // namespace engine
