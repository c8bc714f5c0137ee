#pragma once

#include "common/in_app_update.h"
#include "common/ui/destinations.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The home screen's controller. Creating it starts the review prompt check
// and the in-app update check; initController starts the version check.
// Each new home screen has a new controller, so the checks run again.
class HomeController : public QObject {
    Q_OBJECT
public:
    // `page`: the home screen, the context of what the checks open.
    explicit HomeController(QWidget* page);

    // Starts the version check without waiting, then notifies once.
    QCoro::Task<> initController();

    // Asks the maker's service for the current build and, when the installed
    // one is older, replaces every page with the update page. A request that
    // fails or a reply that cannot be read is no answer: nothing changes.
    QCoro::Task<> validaVersaoAplicacao();

    // The in-app update of a mobile store; on the desktop its first request
    // fails and the check ends quietly.
    QCoro::Task<> checkForUpdate();
    QCoro::Task<> openUpdate();

    // The installed version label ("1.0.2+2"), absent until the version
    // check has run.
    const std::optional<QString>& versaoLocal() const { return m_versaoLocal; }
    const std::optional<AppUpdateInfo>& updateInfo() const { return m_updateInfo; }

    // The cards' actions: each opens its feature's page over the home screen
    // (nothing while the feature is not part of the application).
    void onTapNavAnalises(QWidget* context);
    void onTapNavCampos(QWidget* context);
    void onTapNavCalagem(QWidget* context);
    void onTapNavGessagem(QWidget* context);
    void onTapNavAdubacao(QWidget* context);
    void onTapNavCalibrarPulverizador(QWidget* context);
    void onTapNavPlantadeiras(QWidget* context);
    void onTapVazioSanitario(QWidget* context);
    void onTapFitossanitario(QWidget* context);
    void onTapHortalicas(QWidget* context);
    // The lime spreader: asks for the kind of calibration, then opens its list.
    QCoro::Task<> navRegulagemCalcario(QWidget* context);
    // Whether the lime spreader's question and at least one of its lists exist.
    static bool regulagemCalcarioAvailable();

    static void openPage(QWidget* context, Destination destination);

signals:
    void changed();

private:
    QPointer<QWidget> m_page;
    std::optional<QString> m_versaoLocal;
    std::optional<AppUpdateInfo> m_updateInfo;
};
