/*
 * Converts the meter-constant relation to and from its stored name; a name must match exactly to
 * be read.
 */
#include "calibration/enum_tipo_porporcional_constante.h"

using namespace Qt::StringLiterals;

namespace EnumTipoPorporcionalConstanteOps {

QString name(EnumTipoPorporcionalConstante value)
{
    // Any value that is not direta, including an out-of-range cast, is written as "inversa".
    return value == EnumTipoPorporcionalConstante::direta ? u"direta"_s : u"inversa"_s;
}

std::optional<EnumTipoPorporcionalConstante> fromName(const QString& text)
{
    if (text == u"direta"_s)
        return EnumTipoPorporcionalConstante::direta;
    if (text == u"inversa"_s)
        return EnumTipoPorporcionalConstante::inversa;
    return std::nullopt;
}

} // namespace EnumTipoPorporcionalConstanteOps
