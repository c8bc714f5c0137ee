/*
 * Keeps the sanitary-void page's data and choices. Loads run through carregar, which wraps a
 * series of passo steps in one Operation. Each step's exception is caught and appended to
 * erroCarregamento, so later steps still run and the load reports failure once at the end.
 * initController reads the last document, the states list and every document for semPeriodos;
 * escolherDocumento re-reads only the chosen document. The choice methods narrow to a state, then
 * a city, clearing what depends on them, and localizaVazio then sets regiao.
 */
#include "reference/ui/vazio_sanitario_controller.h"

#include "common/app_assets.h"
#include "common/app_error.h"
#include "common/date_time_format.h"
#include "common/logging.h"
#include "kit/operation.h"
#include "l10n/app_localizations.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

// documentos is fixed at construction; an empty reader means assets are read through AppAssets.
VazioSanitarioController::VazioSanitarioController(QObject* parent, AssetReader reader)
    : QObject(parent), documentos(DocumentoVazioSanitario::todos()), m_reader(std::move(reader))
{
}

std::optional<QByteArray> VazioSanitarioController::readAsset(const QString& asset) const
{
    return m_reader ? m_reader(asset) : AppAssets::read(asset);
}

// With no document chosen, the default asset is read. vazios is replaced only after a successful
// parse, and a rethrown error carries the asset's name before the parser's message.
void VazioSanitarioController::getVazio()
{
    const QString asset = documento ? documento->asset : DocumentoVazioSanitario::assetPadrao();
    const std::optional<QByteArray> bytes = readAsset(asset);
    if (!bytes)
        throw AppError(u"não foi possível ler %1"_s.arg(asset));
    try {
        vazios = VazioSanitarioApi::fromJson(*bytes);
    } catch (const AppError& e) {
        throw AppError(u"%1: %2"_s.arg(asset, e.message()));
    }
}

// A state needs a city choice when its entry has two or more regions; an entry without a state
// adds an empty name.
void VazioSanitarioController::recomputeEstadosComCidade()
{
    estadosComCidade.clear();
    for (const VazioSanitarioApi& v : vazios)
        if (v.regioes.size() >= 2)
            estadosComCidade.append(v.estado.value_or(QString()));
}

namespace {

// A file without one region that starts somewhere offers nothing to find.
bool semPeriodo(const QList<VazioSanitarioApi>& vazios)
{
    // Returns true for an empty list too, so a file with no entries counts as having no period.
    for (const VazioSanitarioApi& v : vazios)
        for (const Regiao& r : v.regioes)
            if (r.start)
                return false;
    return true;
}

} // namespace

// Called only from initController, it parses every document again. A file that cannot be read or
// decoded is left out of the list rather than failing the step.
void VazioSanitarioController::recomputeSemPeriodos()
{
    semPeriodos.clear();
    for (const DocumentoVazioSanitario& d : documentos) {
        // The files are small; one that cannot be read is said when chosen.
        const std::optional<QByteArray> bytes = readAsset(d.asset);
        if (!bytes)
            continue;
        try {
            if (semPeriodo(VazioSanitarioApi::fromJson(*bytes)))
                semPeriodos.append(d);
        } catch (const AppError&) {
        }
    }
}

void VazioSanitarioController::setCarregando(bool on)
{
    // The signal lets the page swap between the spinner and the form.
    carregando = on;
    emit changed();
}

void VazioSanitarioController::carregar(QWidget* page, const std::function<void()>& passos)
{
    // Looked up when a failure is reported, so the text follows the language in force then; it is
    // empty without a catalogue.
    const Operation::FailureText texto = [](std::exception_ptr) {
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        return texts ? texts->vazioSanitarioErroCarregar() : QString();
    };
    // setCarregando is the Operation's busy callback, so carregando follows the operation.
    Operation op(this, page, [this](bool on) { setCarregando(on); }, u"Vazio sanitário"_s, texto);
    op.setBusy(true);
    // Cleared before the steps, so it only ever describes this load.
    erroCarregamento.clear();
    passos();
    // A load with no failed step ends here, without falhaCarregamento.
    if (erroCarregamento.isEmpty())
        return;
    // The joined message becomes one AppError, so the page is told once however many steps failed.
    op.failed(std::make_exception_ptr(AppError(erroCarregamento)));
    emit falhaCarregamento();
}

void VazioSanitarioController::passo(const std::function<void()>& step)
{
    // One file that fails leaves the others to be read; the load fails once, naming each.
    try {
        step();
    } catch (...) {
        const QString line = describeException(std::current_exception());
        // Messages are joined with "; ", so two failures give "first; second".
        erroCarregamento = erroCarregamento.isEmpty() ? line : erroCarregamento + u"; "_s + line;
    }
}

void VazioSanitarioController::initController(QWidget* page)
{
    carregar(page, [this] {
        // The newest document opens by default; documentos must hold at least one entry here.
        documento = documentos.last();
        // Cleared first, so if the read fails vazios stays empty rather than keeping older
        // entries; recomputeEstadosComCidade then runs either way.
        vazios.clear();
        passo([this] { getVazio(); });
        recomputeEstadosComCidade();
        passo([this] {
            const QString asset = DocumentoVazioSanitario::assetEstados();
            const std::optional<QByteArray> bytes = readAsset(asset);
            // brasil is assigned only when the states file parses. On a failure it keeps any
            // earlier value, and the rethrown message starts with the asset name.
            try {
                if (!bytes)
                    throw AppError(u"não foi possível ler %1"_s.arg(asset));
                brasil = BrasilApi::fromJson(*bytes);
            } catch (const AppError& e) {
                throw AppError(u"%1: %2"_s.arg(asset, e.message()));
            }
        });
        // Runs even when earlier steps failed.
        passo([this] { recomputeSemPeriodos(); });
    });
}

QStringList VazioSanitarioController::titulosDocumentos() const
{
    QStringList out;
    for (const DocumentoVazioSanitario& d : documentos)
        out.append(d.titulo);
    return out;
}

// Any failed step of the last load blocks the state picker until a later load clears
// erroCarregamento.
bool VazioSanitarioController::podeSelecionarEstado() const
{
    return !carregando && brasil && erroCarregamento.isEmpty();
}

QStringList VazioSanitarioController::nomesEstados() const
{
    QStringList out;
    if (!brasil)
        return out;
    for (const Estado& e : brasil->estados)
        out.append(e.nome.value_or(QString()));
    return out;
}

QStringList VazioSanitarioController::cidadesDoEstado() const
{
    return estado ? estado->cidades : QStringList();
}

// No title (the picker was closed), an unknown title or the current document's title changes
// nothing and starts no load.
void VazioSanitarioController::escolherDocumento(const std::optional<QString>& titulo, QWidget* page)
{
    if (!titulo)
        return;
    const auto found = std::find_if(documentos.begin(), documentos.end(),
                                    [&](const DocumentoVazioSanitario& d) { return d.titulo == *titulo; });
    if (found == documentos.end())
        return;
    if (documento && documento->titulo == found->titulo)
        return;
    // The choices made under the previous document are cleared, since its states and regions no
    // longer apply; brasil and semPeriodos are not re-read.
    carregar(page, [this, chosen = *found] {
        documento = chosen;
        estado.reset();
        cidade.reset();
        regiao.reset();
        vazios.clear();
        passo([this] { getVazio(); });
        recomputeEstadosComCidade();
    });
}

void VazioSanitarioController::escolherEstado(const std::optional<QString>& nome)
{
    if (!podeSelecionarEstado() || !nome)
        return;
    // The state is matched by name in the states list, not in vazios. Choosing one clears the city
    // and the region.
    const auto found = std::find_if(brasil->estados.begin(), brasil->estados.end(),
                                    [&](const Estado& e) { return e.nome.value_or(QString()) == *nome; });
    if (found == brasil->estados.end())
        return;
    estado = *found;
    cidade.reset();
    regiao.reset();
    emit changed();
}

void VazioSanitarioController::escolherCidade(const std::optional<QString>& nome)
{
    if (!nome)
        return;
    // The name is stored as given, without a check against cidadesDoEstado.
    cidade = *nome;
    regiao.reset();
    emit changed();
}

void VazioSanitarioController::cleanEstado()
{
    estado.reset();
    cidade.reset();
    regiao.reset();
    emit changed();
}

void VazioSanitarioController::cleanCidade()
{
    cidade.reset();
    regiao.reset();
    emit changed();
}

void VazioSanitarioController::localizaVazio()
{
    // The previous result is cleared, and shown as cleared, before the search.
    regiao.reset();
    emit changed();
    const QString nome = estado ? estado->nome.value_or(QString()) : QString();
    // Without a chosen state the predicate is always false, so nothing is found.
    const auto entry = std::find_if(vazios.begin(), vazios.end(),
                                    [&](const VazioSanitarioApi& v) { return estado && v.estado == nome; });
    std::optional<Regiao> found;
    if (entry != vazios.end() && !entry->regioes.isEmpty()) {
        // With no city the state's first region is taken; with a city, the first region whose list
        // holds it.
        if (!cidade) {
            found = entry->regioes.first();
        } else {
            for (const Regiao& r : entry->regioes) {
                if (r.cidades.contains(*cidade)) {
                    found = r;
                    break;
                }
            }
        }
    }
    if (!found) {
        // The log names the document's title and writes an absent city as "null".
        qCWarning(lcExceptions).noquote()
            << u"Vazio sanitário: nenhum período para o estado \"%1\", cidade \"%2\" em %3"_s.arg(
                   nome, cidade.value_or(u"null"_s), documento ? documento->titulo : QString());
        emit nadaEncontrado();
        return;
    }
    // Stored even when an end is missing; mostraPeriodo is then false, so no period card is drawn.
    regiao = found;
    if (!mostraPeriodo()) {
        // Taken, but without both ends there is no period to show.
        qCWarning(lcExceptions).noquote()
            << u"Vazio sanitário: região sem início ou fim para o estado \"%1\""_s.arg(nome);
        emit changed();
        emit nadaEncontrado();
        return;
    }
    // A debug line only: it needs no catalogue in force.
    const auto catalogue = LocalizationScope::instance().catalogue();
    const QString locale = catalogue ? catalogue->localeName() : u"pt"_s;
    const auto ddMM = [&locale](const std::optional<QDateTime>& d) {
        return d ? DateTimeFormat::toFormatddMM(*d, locale) : u"null"_s;
    };
    qCDebug(lcApp).noquote() << ddMM(regiao->start) + u" a "_s + ddMM(regiao->end);
    emit changed();
}

bool VazioSanitarioController::mostraCidade() const
{
    return estado && estadosComCidade.contains(estado->nome.value_or(QString()));
}

bool VazioSanitarioController::mostraPeriodo() const
{
    // A period needs both ends to be drawn.
    return regiao && regiao->start && regiao->end;
}

bool VazioSanitarioController::mostraPesquisar() const
{
    // A state of two regions with no city yet gives false, since a city must be picked first; a
    // state of one region gives true at once.
    if (mostraPeriodo() || !estado)
        return false;
    return !mostraCidade() || cidade.has_value();
}

QString VazioSanitarioController::linhaPeriodo(const AppLocalizations& texts) const
{
    if (!mostraPeriodo())
        return QString();
    const QString locale = texts.localeName();
    // Each end becomes the catalogue's day-of-month text, built from the day and the month name in
    // full, in the catalogue's locale.
    const auto dia = [&](const QDateTime& d) {
        return texts.vazioSanitarioDiaDoMes(DateTimeFormat::toFormatdd(d, locale),
                                            DateTimeFormat::monthInFull(d, locale));
    };
    return dia(*regiao->start) + texts.vazioSanitarioAte() + dia(*regiao->end);
}

QString VazioSanitarioController::mensagemNadaEncontrado(const AppLocalizations& texts) const
{
    // An empty vazios with a document set means its file gave no entries or could not be read; the
    // message then names its ordinance and publication.
    if (vazios.isEmpty() && documento)
        return texts.vazioSanitarioPeriodosNaoIncluidos(documento->portaria, documento->publicacao);
    return texts.vazioSanitarioNenhumPeriodo();
}
