/*
 * Backs a field's detail page: it keeps the field and its analyses and opens the pages its rows
 * lead to, reloading after most of them close. Navigation methods await the pushed page, then
 * check through a QPointer that the controller still exists before reloading and emitting
 * `changed`. analisesDoCampo and novaAnalise are static, so the field's analyses page uses them as
 * well.
 */
#include "farm/ui/campo_detalhe_controller.h"

#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "farm/analise_repository.h"
#include "farm/analises_filtro.h"
#include "farm/campo_repository.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/campo_analises_page.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/evolucao_page.h"
#include "common/repository_guard.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "common/app_locale.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

CampoDetalheController::CampoDetalheController(QObject* parent) : QObject(parent) {}

RecordList<AnaliseApi> CampoDetalheController::analisesDoCampo(const CampoApi& campo)
{
    // A field never saved has no analyses to read.
    if (!campo.id)
        return {};
    RecordList<AnaliseApi> list = AnaliseRepository().select(*campo.id);
    // Sorted here so that the detail page and the analyses page get the same order.
    AnalisesFiltro::ordena(list);
    return list;
}

void CampoDetalheController::initController(const CampoApi& c)
{
    campo = c;
    analises = analisesDoCampo(c);
    emit changed();
}

AnaliseApi CampoDetalheController::novaAnalise(const CampoApi& campo, bool comArea)
{
    AnaliseApi a;
    a.uuid = UuidGenerate::newUuidV4();
    a.propriedade = campo.propriedade;
    a.campo = campo;
    a.data = QDateTime::currentDateTime();
    a.sodio = Nutriente(EnNutriente::sodio, 0.0, Nutriente::kCmolc);
    a.fosforo = Nutriente(EnNutriente::fosforo, std::nullopt, Nutriente::kMgDm3);
    if (comArea)
        a.area = campo.area;
    return a;
}

QCoro::Task<> CampoDetalheController::onTapNavAnalises(QWidget* page)
{
    if (!campo)
        co_return;
    QPointer<CampoDetalheController> self(this);
    QWidget* list = new CampoAnalisesPage(*campo);
    (void)co_await Nav::push(page, list);
    if (!self || !campo)
        co_return;
    // Only the analyses are reloaded; the field stays as it was.
    analises = analisesDoCampo(*campo);
    emit changed();
}

QCoro::Task<> CampoDetalheController::onTapNavAdubacoes(QWidget* page)
{
    if (!campo)
        co_return;
    if (QWidget* list = Destinations::makeRecordPage<Destination::campoAdubacoes>(*campo))
        (void)co_await Nav::push(page, list);
}

void CampoDetalheController::onTapNavEvolucao(QWidget* page)
{
    Async::start(Nav::push(page, new EvolucaoPage(analises)));
}

QCoro::Task<> CampoDetalheController::onTapAddAnalise(QWidget* page)
{
    if (!campo)
        co_return;
    QPointer<CampoDetalheController> self(this);
    QWidget* form = new AnalisePage(novaAnalise(*campo, true));
    (void)co_await Nav::push(page, form);
    // Goes through initController, which re-reads the analyses and emits `changed`.
    if (self && campo)
        initController(*campo);
}

QCoro::Task<> CampoDetalheController::onTapAdubacao(QWidget* page)
{
    QPointer<CampoDetalheController> self(this);
    QPointer<QWidget> alive(page);
    Destination destination = Destination::novaAdubacaoCompleta;
    // The chooser's answer "tabela" leads to novaAdubacao and "manual" to adubacaoManual; any
    // other answer keeps novaAdubacaoCompleta.
    if (AppLocale::currentIsBrazilian()) {
        const Destinations::Chooser chooser = Destinations::chooser(Destination::metodoAdubacao);
        // Without a registered chooser the tap does nothing.
        if (!chooser)
            co_return;
        const std::optional<QString> metodo = co_await chooser(page);
        // Both the controller and the page may be gone once the chooser closes, and a dismissed
        // chooser gives no method.
        if (!self || !alive || !metodo)
            co_return;
        if (*metodo == u"tabela"_s)
            destination = Destination::novaAdubacao;
        else if (*metodo == u"manual"_s)
            destination = Destination::adubacaoManual;
    }
    QWidget* next = Destinations::makePage(destination);
    if (!next)
        co_return;
    (void)co_await Nav::push(page, next);
    if (self && campo)
        initController(*campo);
}

QCoro::Task<> CampoDetalheController::onTapEditCampo(QWidget* page)
{
    if (!campo)
        co_return;
    QPointer<CampoDetalheController> self(this);
    QWidget* editor = new CampoPage(*campo);
    (void)co_await Nav::push(page, editor);
    if (!self || !campo || !campo->id)
        co_return;
    // The editor may have changed or deleted the field, so it is read again. A row refreshes the
    // page; a repository failure keeps the old field and shows an error snack bar; no row and no
    // failure closes this page too.
    const std::optional<CampoApi> fresh = CampoRepository().selectApiById(*campo->id);
    if (fresh)
        initController(*fresh);
    else if (RepositoryGuard::lastFailure()) // logged by the repository; the page shows the field as it was
        SnackBarApp::show(page, t().registroErroCarregar(), Status::error);
    else
        FormFlow::close(QPointer<QWidget>(page)); // the field was deleted
}
