/*
 * Runs the home screen's start-up checks and opens feature pages for it. The constructor starts
 * the review check and the store update check without waiting; initController adds the desktop
 * version check, which may replace the whole stack with the update page. Each coroutine keeps a
 * QPointer to the controller or the context and stops if that object was destroyed while it
 * waited. openPage is the path from a card tap to Nav::push, and does nothing for a destination
 * with no registered page.
 */
#include "shell/ui/home_controller.h"

#include "common/async.h"
#include "common/in_app_review.h"
#include "common/logging.h"
#include "common/start_flags.h"
#include "common/storage.h"
#include "common/ui/nav.h"
#include "shell/app_info.h"
#include "shell/my_in_app_review.h"
#include "shell/ui/versao_page.h"
#include "shell/version_check.h"
#include "shell/versao_repository.h"

#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The shared_ptr is taken by value, so the coroutine frame keeps the review object alive until
// validateOpenReview ends, though the constructor does not wait.
QCoro::Task<> reviewCheck(std::shared_ptr<MyInAppReview> review) { co_await review->validateOpenReview(); }

} // namespace

HomeController::HomeController(QWidget* page) : QObject(page), m_page(page)
{
    Async::start(reviewCheck(std::make_shared<MyInAppReview>(Storage(), InAppReview())));
    Async::start(checkForUpdate());
}

QCoro::Task<> HomeController::initController()
{
    Async::start(validaVersaoAplicacao());
    emit changed();
    co_return;
}

QCoro::Task<> HomeController::validaVersaoAplicacao()
{
    if (!StartFlags::isDesktop)
        co_return;
    QPointer<HomeController> self(this);
    VersaoRepository repository;
    // The controller can be destroyed while the request is pending, so self is checked before any
    // member is touched.
    const VersaoOnline online = co_await repository.getVersaoOnline();
    if (!self)
        co_return;
    if (!online.answered) {
        // The update page has no way back: only a real answer may open it.
        qCInfo(lcApp).noquote() << u"Versão online não consultada: "_s + online.error;
        co_return;
    }
    const AppInfo& info = AppInfo::instance();
    const VersionCheck check = VersionCheck::evaluate(online.versao, info.version, info.buildNumber);
    // The version label is stored and announced before any navigation, so the side menu can show
    // it even when the update page follows.
    m_versaoLocal = check.versaoLocal;
    emit changed();
    if (check.updateRequired && m_page)
        Nav::pushRemoveAll(m_page, new VersaoPage(check.versaoLocal, check.versaoOnline));
}

QCoro::Task<> HomeController::checkForUpdate()
{
    QPointer<HomeController> self(this);
    InAppUpdate service;
    std::optional<AppUpdateInfo> info;
    try {
        info = co_await service.checkForUpdate();
    } catch (...) {
        // No store (the desktop): nothing to do, nothing to report.
        co_return;
    }
    if (!self)
        co_return;
    m_updateInfo = info;
    co_await openUpdate();
}

QCoro::Task<> HomeController::openUpdate()
{
    // Acts only on an earlier answer of updateAvailable, then asks the store again and goes on
    // only if that answer agrees.
    if (!m_updateInfo || m_updateInfo->updateAvailability != AppUpdateInfo::Availability::updateAvailable)
        co_return;
    InAppUpdate service;
    AppUpdateInfo again;
    try {
        again = co_await service.checkForUpdate();
    } catch (...) {
        co_return;
    }
    if (again.updateAvailability != AppUpdateInfo::Availability::updateAvailable)
        co_return;
    // An immediate update is tried first; a flexible one is completed only when its start reports
    // success.
    if (again.immediateUpdateAllowed) {
        co_await service.performImmediateUpdate();
    } else if (again.flexibleUpdateAllowed) {
        const AppUpdateResult started = co_await service.startFlexibleUpdate();
        if (started == AppUpdateResult::success)
            co_await service.completeFlexibleUpdate();
    }
}

void HomeController::openPage(QWidget* context, Destination destination)
{
    // A null context or an unregistered destination opens nothing, and so does a null page from
    // makePage.
    if (!context || !Destinations::hasPage(destination))
        return;
    if (QWidget* page = Destinations::makePage(destination))
        Async::start(Nav::push(context, page));
}

void HomeController::onTapNavAnalises(QWidget* context) { openPage(context, Destination::analises); }
void HomeController::onTapNavCampos(QWidget* context) { openPage(context, Destination::campos); }
void HomeController::onTapNavCalagem(QWidget* context) { openPage(context, Destination::historicoCalagem); }
void HomeController::onTapNavGessagem(QWidget* context) { openPage(context, Destination::gessagemHistorico); }
void HomeController::onTapNavAdubacao(QWidget* context) { openPage(context, Destination::historicoAdubacao); }
void HomeController::onTapNavCalibrarPulverizador(QWidget* context)
{
    openPage(context, Destination::calibracaoHistorico);
}
void HomeController::onTapNavPlantadeiras(QWidget* context) { openPage(context, Destination::plantadeiras); }
void HomeController::onTapVazioSanitario(QWidget* context) { openPage(context, Destination::vazioSanitario); }
void HomeController::onTapFitossanitario(QWidget* context) { openPage(context, Destination::fitossanitario); }
void HomeController::onTapHortalicas(QWidget* context) { openPage(context, Destination::hortalicas); }

bool HomeController::regulagemCalcarioAvailable()
{
    return bool(Destinations::chooser(Destination::tipoRegulagemCalcario)) &&
           (Destinations::hasPage(Destination::historicoCalcarioBandeja) ||
            Destinations::hasPage(Destination::historicoCalcarioTotal));
}

QCoro::Task<> HomeController::navRegulagemCalcario(QWidget* context)
{
    const Destinations::Chooser choose = Destinations::chooser(Destination::tipoRegulagemCalcario);
    if (!context || !choose)
        co_return;
    QPointer<QWidget> home(context);
    // The home screen may close while the chooser is open, and an empty answer means no choice, so
    // either ends here.
    const std::optional<QString> answer = co_await choose(context);
    if (!home || !answer)
        co_return;
    // Only "BANDEJA" and "TOTAL" open a list; any other answer opens nothing.
    if (*answer == u"BANDEJA"_s)
        openPage(home, Destination::historicoCalcarioBandeja);
    else if (*answer == u"TOTAL"_s)
        openPage(home, Destination::historicoCalcarioTotal);
}
