/*
 * Gives the starting CaO and MgO of a lime kind from its base code, or from its type text when the
 * lime has no base code.
 */
#include "catalogs/calcario_preset.h"

#include "catalogs/calcario_api.h"

using namespace Qt::StringLiterals;

CalcarioPreset CalcarioPreset::forBaseCode(const QString& baseCode)
{
    if (baseCode == u"CALCARIO_CALCITICO"_s)
        return {46.0, 4.0};
    if (baseCode == u"CALCARIO_DOLOMITICO"_s)
        return {26.0, 16.0};
    if (baseCode == u"CALCARIO_MAGNESIANO"_s)
        return {41.0, 6.0};
    // An unknown or empty code leaves both values empty.
    return {};
}

CalcarioPreset CalcarioPreset::forCalcario(const CalcarioApi& calcario)
{
    // Example: a user lime with type "dolomítico" and no base code gets 26/16.
    const QString code = calcario.baseCode.isEmpty() ? CalcarioApi::baseCodeFromTipo(calcario.tipo) : calcario.baseCode;
    return forBaseCode(code);
}
