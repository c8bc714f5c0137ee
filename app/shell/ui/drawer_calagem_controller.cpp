/*
 * Carries out the side menu's entries. Plain pages are pushed without waiting. The contact entries
 * ask for confirmation before opening a WhatsApp message. Each catalog entry runs catalogLoop with
 * its own list query and form conversion. catalogLoop alternates pickOne over a fresh list with an
 * awaited push of the chosen record's form. It ends when the picker closes with neither a choice
 * nor an add, or when the home widget is gone or the destination has no form page.
 */
#include "shell/ui/drawer_calagem_controller.h"

#include "catalogs/select_repository_catalogs.h"
#include "common/async.h"
#include "common/start_flags.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "common/url_launch_app.h"
#include "db/ui/backup_page.h"
#include "db/ui/picker_destinations.h"
#include "db/ui/select_picker.h"
#include "farm/proprietario.h"
#include "farm/select_repository_farm.h"
#include "kit/modal_confirm_action.h"
#include "l10n/localizations.h"
#include "shell/app_info.h"
#include "shell/ui/sobre_page.h"

#include <QPointer>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One registry or catalog loop. `list` reads the picker's rows anew on each
// pass; `form` is the destination of the record's form page, which receives
// `toForm(chosen)`.
template<typename T, Destination form>
QCoro::Task<> catalogLoop(QWidget* context, std::function<PickerList<T>()> list,
                          std::function<RecordType<form>(const T&)> toForm)
{
    // A QPointer, because the home widget may be destroyed while the loop waits; every resumption
    // checks it.
    QPointer<QWidget> home(context);
    while (home) {
        bool added = false;
        PickerList<T> rows = list();
        // Clears any preselection and isList, whatever the query returned.
        rows.idSelected.reset();
        rows.isList = false;
        // The insert action's callback sets added; with it set, a picker that returns nothing
        // reopens over a fresh list instead of ending the loop.
        PickerInsert insert = PickerDestinations::insertAction(home, form, [&added] { added = true; });
        const std::optional<T> chosen = co_await pickOne<T>(home, std::move(rows), std::move(insert));
        // No choice came back: the loop goes on only if an add happened and home is still alive.
        if (!chosen) {
            if (added && home)
                continue;
            co_return;
        }
        // Ends quietly when the destination has no registered record page, or when makeRecordPage
        // returns null.
        if (!home || !Destinations::hasRecordPage<form>())
            co_return;
        QWidget* page = Destinations::makeRecordPage<form>(toForm(*chosen));
        if (!page)
            co_return;
        // Awaited before the next pass, which calls list() again for fresh rows.
        co_await Nav::push(home, page);
    }
}

// The form takes the chosen row itself.
template<typename T, Destination form>
QCoro::Task<> catalogLoop(QWidget* context, std::function<PickerList<T>()> list)
{
    // The identity conversion, for forms whose record type is T itself.
    return catalogLoop<T, form>(context, std::move(list), [](const T& record) { return record; });
}

} // namespace

void DrawerCalagemController::navSobrePage(QWidget* context) { Async::start(Nav::push(context, new SobrePage)); }

void DrawerCalagemController::configurarRelatorio(QWidget* context)
{
    // Without a registered report page nothing happens.
    if (QWidget* page = Destinations::makePage(Destination::configRelatorio))
        Async::start(Nav::push(context, page));
}

void DrawerCalagemController::onTapBackup(QWidget* context) { Async::start(Nav::push(context, new BackupPage)); }

QCoro::Task<> DrawerCalagemController::reportarBugs(QWidget* context) { return contato(context, true); }

QCoro::Task<> DrawerCalagemController::tenhoUmaDuvida(QWidget* context) { return contato(context, false); }

QString DrawerCalagemController::mensagemContato(bool bug)
{
    const AppInfo& info = AppInfo::instance();
    // Missing application information becomes empty text in the message rather than stopping it.
    const QString versao = info.version.value_or(QString());
    const QString build = info.buildNumber.value_or(QString());
    const QString app = info.appName.value_or(QString());
    // The platform word depends only on StartFlags::isDesktop and comes from the catalogue through
    // t().
    const QString plataforma = StartFlags::isDesktop ? t().drawerPlataformaDesktop() : t().drawerPlataformaMobile();
    return bug ? t().drawerContatoMensagemBug(versao, build, app, plataforma)
               : t().drawerContatoMensagemDuvida(versao, build, app, plataforma);
}

QCoro::Task<> DrawerCalagemController::contato(QWidget* context, bool bug)
{
    const QString subtitle = t().drawerContatoSubtitulo();
    const QString title = t().drawerContatoTitulo();
    const std::optional<bool> yes = co_await ModalConfirmAction::confirm(context, subtitle, title);
    // A refusal and a dismissed dialog (no value) both end without a message.
    if (yes != true)
        co_return;
    UrlLaunchApp::instance().whatsApp(mensagemContato(bug));
}

QCoro::Task<> DrawerCalagemController::editCulturas(QWidget* context)
{
    // The form edits a copy of the chosen crop.
    return catalogLoop<CulturaApi, Destination::cultura>(
        context, [] { return SelectRepository::selectCultura(); },
        [](const CulturaApi& c) { return CulturaApi::fromMap(c.toMap()); });
}

QCoro::Task<> DrawerCalagemController::editProprietarios(QWidget* context)
{
    // The form receives a Proprietario rebuilt from the picked row's map, not the ProprietarioApi
    // itself.
    return catalogLoop<ProprietarioApi, Destination::proprietario>(
        context, [] { return SelectRepository::selectProprietario(); },
        [](const ProprietarioApi& p) { return Proprietario::fromMap(p.toMap()); });
}

QCoro::Task<> DrawerCalagemController::editPropriedades(QWidget* context)
{
    return catalogLoop<PropriedadeApi, Destination::propriedade>(
        context, [] { return SelectRepository::selectPropriedade(); });
}

QCoro::Task<> DrawerCalagemController::editSolicitantes(QWidget* context)
{
    return catalogLoop<SolicitanteApi, Destination::solicitante>(
        context, [] { return SelectRepository::selectSolicitante(); });
}

QCoro::Task<> DrawerCalagemController::editCampos(QWidget* context)
{
    return catalogLoop<CampoApi, Destination::campo>(context, [] { return SelectRepository::selectCampo(); });
}

QCoro::Task<> DrawerCalagemController::editCalcarios(QWidget* context)
{
    return catalogLoop<CalcarioApi, Destination::calcario>(context, [] { return SelectRepository::selectCalcario(); });
}

QCoro::Task<> DrawerCalagemController::editAdubosSimplesQuimico(QWidget* context)
{
    return catalogLoop<AduboSimplesApi, Destination::aduboSimples>(
        context,
        [] {
            SelectRepository::AduboSimplesArgs args;
            // The chemical entry lists idTipoAdubo 2 and the organic entry lists 3; both open the
            // same aduboSimples form.
            args.idTipoAdubo = 2;
            return SelectRepository::selectAduboSimples(args);
        });
}

QCoro::Task<> DrawerCalagemController::editAdubosSimplesOrganico(QWidget* context)
{
    return catalogLoop<AduboSimplesApi, Destination::aduboSimples>(
        context,
        [] {
            SelectRepository::AduboSimplesArgs args;
            args.idTipoAdubo = 3;
            return SelectRepository::selectAduboSimples(args);
        });
}

QCoro::Task<> DrawerCalagemController::editFormulacoes(QWidget* context)
{
    return catalogLoop<FormulacaoAduboApi, Destination::formulacaoAdubo>(
        context, [] { return SelectRepository::selectFormulacaoAdubo(); });
}

QCoro::Task<> DrawerCalagemController::editExpotacaoNutrientes(QWidget* context)
{
    return catalogLoop<CulturaExportacaoApi, Destination::culturaExportacao>(
        context, [] { return SelectRepository::selectCulturaExportacao(); });
}

QCoro::Task<> DrawerCalagemController::editTabelasInterpretacao(QWidget* context)
{
    return catalogLoop<GrupoTabelaInterpretacaoApi, Destination::grupoInterpretacao>(
        context, [] { return SelectRepository::selectGrupoInterpretacao(); });
}
