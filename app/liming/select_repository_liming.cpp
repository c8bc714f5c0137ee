/*
 * Builds the liming picker lists, each with a title, a preselected entry and rows drawn from a
 * fixed source: the crop entries, three desired pH values, the buffer-pH calibration profiles and
 * the gypsum methods. Each row also carries its item as the value of the pick.
 */
#include "liming/select_repository_liming.h"

#include "catalogs/cultura.h"
#include "common/double_format.h"
#include "db/picker_rows.h"
#include "l10n/localizations.h"
#include "liming/usa_buffer_ph_const.h"

using namespace Qt::StringLiterals;
using namespace PickerRows;

const QString SelectRepository::kTituloUsaBufferProfile = u"Tabela de calibracao (Buffer pH)"_s;

PickerList<QString> SelectRepository::selectCulturaCalagem(const std::optional<QString>& selected)
{
    auto out = list<QString>(t().selectTituloCulturas(), selected, true);
    // Each crop row keeps the whole semicolon-separated entry as key and value and shows only its
    // first field, so the numbers after it reach whoever picks it.
    for (const QString& entry : Cultura::listCalagemSuprimento())
        out.items.append(row<QString>(entry, entry.section(u';', 0, 0), std::nullopt, entry));
    return out;
}

PickerList<double> SelectRepository::selectpHdesejado(std::optional<double> selected)
{
    return selectDoubleList({5.5, 6.0, 6.5}, selected, t().selectTituloPhDesejado());
}

PickerList<UsaBufferPhCalibrationProfile> SelectRepository::selectUsaBufferCalibrationProfile(
    const std::optional<QString>& selectedKey)
{
    auto out = list<UsaBufferPhCalibrationProfile>(kTituloUsaBufferProfile, selectedKey, true);
    for (const UsaBufferPhCalibrationProfile& p : UsaBufferPhConst::profiles()) {
        QStringList targets;
        // Each target is shown with one decimal; the targets are joined by " / " on a new line
        // under the profile's description.
        for (double target : p.targetPhs)
            targets << DoubleFormat::toFormatWithFixedOneDecimal(target);
        out.items.append(row<UsaBufferPhCalibrationProfile>(
            p.key, p.label, p.description + u"\nTargets: "_s + targets.join(u" / "_s), p));
    }
    return out;
}

PickerList<MetodoGessagem> SelectRepository::selectMetodoGessagem(std::optional<int> selected)
{
    // The selected method id is turned into a row key by selectedId, matching the QString::number
    // keys of the rows below.
    auto out = list<MetodoGessagem>(t().selectTituloMetodoGessagem(), selectedId(selected), true);
    for (const MetodoGessagem& m : MetodoGessagem::metodos())
        out.items.append(row<MetodoGessagem>(QString::number(m.idMetodoGessagem), m.nome, m.referencia, m));
    return out;
}
