/*
 * Builds the dose lines of a liming history card. textos formats each present lime and the
 * potassium source through dose. It uses magnesiano to collapse the two lime slots into a single
 * line when both hold the same lime of neither kind. The potassium line is flagged as the source
 * so the card can align it apart.
 */
#include "liming/historico_calagem_doses.h"

#include "catalogs/catalog_label_helper.h"
#include "common/double_format.h"
#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

namespace HistoricoCalagemDoses {

QString dose(std::optional<double> kgHa, const QString& localeName)
{
    // Also a value that is not a number: the card never shows one.
    const double valor = kgHa && *kgHa > 0 ? *kgHa : 0.0;
    return DoubleFormat::toFormatWithZeroDecimal(valor, localeName);
}

bool magnesiano(const Calagem& c)
{
    if (!c.calcitico || !c.dolomitico || !c.calcitico->calcario || !c.dolomitico->calcario)
        return false;
    const CalcarioApi& a = *c.calcitico->calcario;
    const CalcarioApi& b = *c.dolomitico->calcario;
    // Two limes are the same when both have ids and they match. Without ids on both, a non-empty
    // equal uuid decides, so two limes with empty uuids never count as one.
    const bool mesmo = a.id && b.id ? *a.id == *b.id : (!a.uuid.isEmpty() && a.uuid == b.uuid);
    return mesmo && !a.isCalcitico() && !a.isDolomitico();
}

QList<Texto> textos(const Calagem& c, const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    // Doses per hectare: "4.200 kg/ha Calcítico".
    const QString unidade = texts.adubacaoResultadoUnidadeKgHa();
    const auto linha = [&](std::optional<double> kgHa, const QString& rotulo) {
        return dose(kgHa, locale) + u" "_s + unidade + u" "_s + rotulo;
    };
    QList<Texto> out;
    if (magnesiano(c)) {
        // The calcitic slot's quantity stands for both slots, labelled by the lime's own type.
        out.append({linha(c.calcitico->quantidade, CatalogLabelHelper::calcarioTipoLabel(texts, c.calcitico->calcario)),
                    false});
    } else {
        // Outside the magnesian case, each slot gives its own line only while it still holds a
        // lime, so an emptied slot prints nothing.
        if (c.calcitico && c.calcitico->calcario)
            out.append({linha(c.calcitico->quantidade, texts.catalogCalcarioCalcitico()), false});
        if (c.dolomitico && c.dolomitico->calcario)
            out.append({linha(c.dolomitico->quantidade, texts.catalogCalcarioDolomitico()), false});
    }
    if (c.aduboPotassio && c.aduboPotassio->adubo) {
        const QString nome = c.aduboPotassio->adubo->nome.trimmed();
        // A source whose name is blank after trimming falls back to the generic potassium label.
        out.append({linha(c.aduboPotassio->quantidade, nome.isEmpty() ? texts.calagemHistoricoCardFonteK() : nome), true});
    }
    return out;
}

} // namespace HistoricoCalagemDoses
