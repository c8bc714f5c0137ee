/*
 * Turns the published and the installed version texts into build numbers and compares only those.
 * Each missing or unparsable input falls back to a fixed default.
 */
#include "shell/version_check.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    // The text is trimmed first. toInt fails on an empty or non-numeric text, and the result is
    // then nullopt.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

VersionCheck VersionCheck::evaluate(const std::optional<QString>& online, const std::optional<QString>& version,
                                    const std::optional<QString>& buildNumber)
{
    VersionCheck out;
    out.versaoOnline = online.value_or(u"1.0.2+2"_s);
    // A text without "+" is parsed whole.
    out.buildOnline = parseInt(out.versaoOnline.split(u'+').last()).value_or(2);

    const QString installed = version.value_or(u"1.0.1"_s);
    out.buildLocal = parseInt(buildNumber.value_or(u"1"_s)).value_or(1);
    out.versaoLocal = installed + u'+' + QString::number(out.buildLocal);
    // An equal or newer installed build never asks for an update.
    out.updateRequired = out.buildLocal < out.buildOnline;
    return out;
}
