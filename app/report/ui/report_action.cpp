/*
 * Runs a report action for a page. run() raises the page's busy layer around the caller's
 * generator and turns a thrown failure into a log entry and a snack bar, then hands the written
 * path to open(). open() asks the platform to open the file and, when no application takes it,
 * offers the folder through a confirmation dialog. Widgets are held through QPointer because the
 * page may be gone after any co_await.
 */
#include "report/ui/report_action.h"

#include "common/app_exception_logger.h"
#include "common/open_file_app.h"
#include "kit/modal_confirm_action.h"
#include "kit/scaffold_app.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Climbs the parent chain to the nearest ScaffoldApp; null when there is none.
ScaffoldApp* scaffoldOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* scaffold = qobject_cast<ScaffoldApp*>(w))
            return scaffold;
    return nullptr;
}

// The page's busy layer for as long as the action runs; left as it was found
// when something else had raised it.
class BusyLayer {
public:
    explicit BusyLayer(QWidget* page) : m_scaffold(scaffoldOf(page))
    {
        if (m_scaffold && !m_scaffold->isLoading()) {
            m_scaffold->setLoading(true);
            m_raised = true;
        }
    }
    ~BusyLayer()
    {
        if (m_scaffold && m_raised)
            m_scaffold->setLoading(false);
    }
    BusyLayer(const BusyLayer&) = delete;
    BusyLayer& operator=(const BusyLayer&) = delete;

private:
    // A QPointer, because the scaffold may be destroyed while the action is suspended; the
    // destructor then does nothing.
    QPointer<ScaffoldApp> m_scaffold;
    bool m_raised = false;
};

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

namespace ReportAction {

QCoro::Task<bool> run(QWidget* page, Generator generate, QString failureText, QString logLabel)
{
    QPointer<QWidget> alive(page);
    QString path;
    bool failed = false;
    {
        // The scope lowers the busy layer before any snack bar or opening dialog appears.
        BusyLayer busy(page);
        try {
            QCoro::Task<QString> written = generate();
            path = co_await written;
        } catch (...) {
            AppExceptionLogger::logError(std::current_exception(), logLabel);
            failed = true;
        }
    }
    if (failed) {
        if (alive)
            SnackBarApp::show(alive, failureText, Status::error);
        co_return false;
    }
    // The report was written, so a failure to open it still makes run() answer true.
    QCoro::Task<> opening = open(alive, path);
    co_await opening;
    co_return true;
}

QCoro::Task<> open(QWidget* page, QString path)
{
    QPointer<QWidget> alive(page);
    OpenFileApp::Resultado answer = OpenFileApp::Resultado::aberto;
    bool failed = false;
    try {
        answer = co_await OpenFileApp::open(path);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao abrir relatório"_s);
        failed = true;
    }
    // The page may have gone while the platform answered; nothing is shown then.
    if (!alive)
        co_return;
    const AppLocalizations& texts = t();
    if (failed) {
        // The report is written: say where it is.
        SnackBarApp::show(alive, texts.relatorioErroAbrir(nativePath(path)), Status::error, 10);
        co_return;
    }
    if (answer == OpenFileApp::Resultado::aberto)
        co_return;
    // semArquivo gets the generation error text rather than the folder offer.
    if (answer == OpenFileApp::Resultado::semArquivo) {
        SnackBarApp::show(alive, texts.relatorioErroGerar(), Status::error);
        co_return;
    }
    // Any other answer means no application took the file, so the file's own directory is offered.
    const QString folder = QFileInfo(path).absolutePath();
    const QString title = texts.relatorioSemAplicativoTitulo();
    const QString subtitle = texts.relatorioSemAplicativoTexto(nativePath(path));
    const QString action = texts.relatorioAbrirPasta();
    QCoro::Task<std::optional<bool>> asking = ModalConfirmAction::offer(alive, title, subtitle, action);
    const std::optional<bool> chosen = co_await asking;
    // A dismissed dialog (no value) and a refusal both end quietly.
    if (!chosen || !*chosen)
        co_return;
    bool shown = false;
    try {
        shown = co_await OpenFileApp::openFolder(folder);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao abrir pasta de relatórios"_s);
    }
    if (!shown && alive)
        SnackBarApp::show(alive, texts.relatorioErroAbrirPasta(nativePath(folder)), Status::error, 10);
}

} // namespace ReportAction
