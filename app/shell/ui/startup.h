#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The entry of App and everything before the application root is shown.
namespace Startup {

// Runs buildFlavor and returns when it is done.
QCoro::Task<> main(QWidget* host);

// The start-up body inside the guarded context: an error that escapes it is
// logged with the guarded context's label and the start-up ends there.
QCoro::Task<> buildFlavor(QWidget* host);

// The start-up line for an error that ended the start-up, in the system's
// language: a database that cannot be written, a full disk, or any other failure.
QString errorText(std::exception_ptr error);

// Makes the application root; tests replace it.
using RootFactory = std::function<QWidget*()>;
void setRootFactory(RootFactory factory);

} // namespace Startup
