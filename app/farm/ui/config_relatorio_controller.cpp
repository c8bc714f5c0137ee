/*
 * Loads the report settings at construction, first the stored logo file and then the
 * professional's profile, which fills five text controllers. It keeps that state while the page
 * edits it and emits changed after each step the page must redraw. initController starts without
 * being awaited, and loading stays true until both reads end and the profile was read. pickImage
 * and deleteImage write or remove the logo file at once and bump the logo revision, while salvar
 * writes the profile. Each coroutine that awaits holds a QPointer to the controller and stops
 * after an await if the controller was destroyed meanwhile.
 */
#include "farm/ui/config_relatorio_controller.h"

#include "common/app_exception_logger.h"
#include "common/async.h"
#include "common/file_write_error.h"
#include "common/image_picker_app.h"
#include "common/text_editing_controller.h"
#include "kit/image_cropper_app.h"
#include "farm/profissional_repository.h"
#include "kit/form_flow.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "report/report_logo.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
const AppLocalizations& textsOf(QWidget* widget)
{
    // Falls back to the application-wide catalogue t() when there is no widget or the widget has
    // none of its own.
    const AppLocalizations* texts = widget ? AppLocalizations::of(widget) : nullptr;
    return texts ? *texts : t();
}
} // namespace

ConfigRelatorioController::ConfigRelatorioController(QObject* parent, Services services)
    : QObject(parent), m_services(std::move(services))
{
    // Missing services default to the platform gallery and to a cropper given the stored-logo
    // pixel limit from ReportLogo::storedPixels.
    if (!m_services.gallery)
        m_services.gallery = [] { return ImagePickerApp::gallery(); };
    if (!m_services.crop)
        m_services.crop = [](QWidget* context, QString path) {
            return ImageCropperApp::cropperFile(context, path, ReportLogo::storedPixels());
        };
    m_nome = new TextEditingController({}, this);
    m_formacao = new TextEditingController({}, this);
    m_registro = new TextEditingController({}, this);
    m_nomeEmpresa = new TextEditingController({}, this);
    m_cnpj = new TextEditingController({}, this);
    // Not awaited: the page learns of each step through changed and shows its spinner until
    // loading ends.
    Async::start(initController());
}

ConfigRelatorioController::~ConfigRelatorioController() = default;

QCoro::Task<> ConfigRelatorioController::initController()
{
    QPointer<ConfigRelatorioController> self(this);
    // Set again on each call because deleteImage reruns this whole load, and the page needs the
    // spinner back.
    m_loading = true;
    emit changed();
    co_await getLogomarca();
    if (!self)
        co_return;
    co_await getProfissional();
    if (!self)
        co_return;
    // A profile that could not be read is never offered for saving.
    if (!m_loadFailed)
        m_loading = false;
    emit changed();
}

QCoro::Task<> ConfigRelatorioController::getLogomarca()
{
    QPointer<ConfigRelatorioController> self(this);
    std::optional<QString> logo;
    try {
        // A failed read is logged and leaves the logo empty, the same as having no logo stored.
        logo = co_await ImagePickerApp::readFile();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao ler logomarca"_s);
    }
    if (self) {
        // Members are written only after the QPointer check, since the controller may have been
        // destroyed during the read.
        m_logomarca = logo;
        ++m_logoRevision;
    }
}

QCoro::Task<> ConfigRelatorioController::getProfissional()
{
    try {
        // On failure m_profissional keeps its previous value, and m_loadFailed keeps m_loading
        // true in initController, so salvar refuses to write it.
        m_profissional = ProfissionalRepository().selectById();
        m_loadFailed = false;
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao ler perfil profissional"_s);
        m_loadFailed = true;
        co_return;
    }
    // The text controllers are filled only after a successful read, so a failed read leaves the
    // fields as they were.
    m_nome->setText(m_profissional.nome);
    m_formacao->setText(m_profissional.formacao);
    m_registro->setText(m_profissional.registro);
    m_nomeEmpresa->setText(m_profissional.nomeEmpresa);
    m_cnpj->setText(m_profissional.cnpj);
    co_return;
}

void ConfigRelatorioController::setBusy(bool busy)
{
    m_busy = busy;
    emit changed();
}

QCoro::Task<> ConfigRelatorioController::pickImage(QWidget* context)
{
    // A second pick while a logo is being stored does nothing.
    if (m_busy)
        co_return;
    QPointer<ConfigRelatorioController> self(this);
    // A picture that cannot be used, and a logo that cannot be written (a
    // full disk said as such), each say so; the previous logo stays.
    Operation op(this, context, [this](bool on) { setBusy(on); }, u"Erro ao salvar logomarca"_s,
                 [where = QPointer<QWidget>(context)](std::exception_ptr error) {
                     const AppLocalizations& texts = textsOf(where);
                     try {
                         std::rethrow_exception(error);
                     } catch (const FileWriteError&) {
                         return texts.erroGravarAlteracao();
                     } catch (...) {
                         return texts.configRelatorioErroLogomarca();
                     }
                 });
    // tried turns true only once a store is attempted; a closed chooser or a page gone away leaves
    // it false, so the revision and the page stay untouched.
    bool tried = false;
    try {
        const std::optional<QString> chosen = co_await m_services.gallery();
        // op.alive() is checked after each await because the page may have closed while the
        // chooser or cropper was open.
        if (!op.alive() || !chosen)
            co_return;
        const std::optional<QString> cropped = co_await m_services.crop(op.page(), *chosen);
        if (!op.alive())
            co_return;
        // The crop's part, or the whole picture when the crop was cancelled,
        // stored on a worker no larger than a report draws it.
        tried = true;
        op.setBusy(true);
        const QString source = cropped ? *cropped : *chosen;
        co_await ImagePickerApp::saveFile(source, ReportLogo::storedPixels());
        if (!op.alive())
            co_return;
        // The file is read back instead of using the source path, so m_logomarca names the stored
        // file.
        const std::optional<QString> stored = co_await ImagePickerApp::readFile();
        if (!self)
            co_return;
        m_logomarca = stored;
    } catch (...) {
        // Operation shows the message chosen above, and m_logomarca keeps its value because the
        // assignment was never reached.
        op.failed(std::current_exception());
    }
    if (!self || !tried)
        co_return;
    // Bumped after any attempted store, failed or not, so the page decodes the file afresh under a
    // new key.
    ++m_logoRevision;
    // op.setBusy(false) reaches setBusy, which emits changed itself; otherwise changed is emitted
    // here, so the page redraws once either way.
    if (m_busy)
        op.setBusy(false); // and the page shows the new logo
    else
        emit changed();
}

QCoro::Task<> ConfigRelatorioController::deleteImage(QWidget* context)
{
    QPointer<ConfigRelatorioController> self(this);
    QPointer<QWidget> where(context);
    try {
        // The steps after this block run whether or not the delete threw.
        co_await ImagePickerApp::deleteFile();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao excluir logomarca"_s);
        if (self && where)
            SnackBarApp::show(where, textsOf(where).configRelatorioErroLogomarca(), Status::error);
    }
    if (!self)
        co_return;
    m_logomarca.reset();
    ++m_logoRevision;
    emit changed();
    // The reload sets the text controllers from the stored profile again, so edits not saved are
    // lost, and the spinner shows meanwhile.
    co_await initController();
}

void ConfigRelatorioController::setPersonalizarRelatorio()
{
    // Flips rather than sets, since each tap on the tick box means a toggle; changed rebuilds the
    // form, which shows or hides the card.
    m_profissional.personalizarRelatorio = !m_profissional.personalizarRelatorio;
    emit changed();
}

void ConfigRelatorioController::setExibirAviso()
{
    m_profissional.exibirAviso = !m_profissional.exibirAviso;
    emit changed();
}

// These setters keep the model in step with the fields without emitting changed, so typing never
// rebuilds the page.
void ConfigRelatorioController::setNome(const QString& text) { m_profissional.nome = text; }
void ConfigRelatorioController::setFormacao(const QString& text) { m_profissional.formacao = text; }
void ConfigRelatorioController::setRegistro(const QString& text) { m_profissional.registro = text; }

QCoro::Task<bool> ConfigRelatorioController::salvar(QWidget* context)
{
    // While loading, which includes after a failed profile read, nothing is written and false
    // keeps the page open.
    if (m_loading)
        co_return false;
    // The row the repository returns replaces the edited copy. Without a context the error text is
    // empty.
    co_return FormFlow::written(
        context, [this] { m_profissional = ProfissionalRepository().insert(m_profissional); },
        u"Erro ao salvar perfil profissional"_s, context ? textsOf(context).configRelatorioErroSalvar() : QString());
}
