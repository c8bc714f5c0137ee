#pragma once

#include <QString>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include <optional>

// The running application's package information, read once at start-up.
// Fields stay absent until getInfo() has completed.
class AppInfo {
public:
    static AppInfo& instance();

    QCoro::Task<> getInfo();

    std::optional<QVariantMap> packageInfo;
    std::optional<QString> appName;
    std::optional<QString> version;
    std::optional<QString> buildNumber;

    void clearForTests();

private:
    AppInfo() = default;
};
