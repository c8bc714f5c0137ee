/*
 * Maps each calibration kind to its stored name and to its localized card title, and maps a stored
 * name back to its kind.
 */
#include "calibration/enum_tipo_calibracao.h"

#include "l10n/app_localizations.h"

#include <array>

using namespace Qt::StringLiterals;

namespace EnumTipoCalibracaoOps {

namespace {
// fromName searches this array, so a value left out of it could never be read back from storage.
constexpr std::array kAll = {EnumTipoCalibracao::manual, EnumTipoCalibracao::automatico, EnumTipoCalibracao::rapido};
}

std::span<const EnumTipoCalibracao> all() { return kAll; }

QString name(EnumTipoCalibracao value)
{
    switch (value) {
    case EnumTipoCalibracao::manual:
        return u"manual"_s;
    case EnumTipoCalibracao::automatico:
        return u"automatico"_s;
    case EnumTipoCalibracao::rapido:
        return u"rapido"_s;
    }
    // Reached only for an integer cast to the enum outside its enumerators; the answer is a null
    // QString.
    return {};
}

std::optional<EnumTipoCalibracao> fromName(const QString& text)
{
    // The match is exact and case-sensitive: "Manual" or " manual" gives nothing.
    for (EnumTipoCalibracao value : kAll)
        if (name(value) == text)
            return value;
    return std::nullopt;
}

QString label(EnumTipoCalibracao value, const AppLocalizations& texts)
{
    switch (value) {
    case EnumTipoCalibracao::manual:
        return texts.calibracaoTipoManual();
    case EnumTipoCalibracao::automatico:
        return texts.calibracaoTipoAutomatico();
    case EnumTipoCalibracao::rapido:
        return texts.calibracaoTipoRapido();
    }
    return {};
}

} // namespace EnumTipoCalibracaoOps
