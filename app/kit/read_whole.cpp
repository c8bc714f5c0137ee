/*
 * Builds the usual failure handler for ReadWhole::opened, which logs the error and shows an error
 * snack bar.
 */
#include "kit/read_whole.h"

#include "common/app_exception_logger.h"
#include "kit/snack_bar_app.h"

#include <QPointer>
#include <QWidget>

namespace ReadWhole {

std::function<void(std::exception_ptr)> reported(QWidget* page, QString logLine, QString text)
{
    // The QPointer becomes null once the page is destroyed, so the message is then skipped.
    return [page = QPointer<QWidget>(page), logLine = std::move(logLine), text = std::move(text)](std::exception_ptr erro) {
        AppExceptionLogger::logError(erro, logLine);
        if (page)
            SnackBarApp::show(page, text, Status::error);
    };
}

} // namespace ReadWhole
