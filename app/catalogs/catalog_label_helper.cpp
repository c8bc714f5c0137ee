/*
 * Picks the display label of a type record. A known kind, found by the type's own tests or by the
 * lime's base code, gets a fixed translated text. Any other record falls back to its stored name
 * or type text, and a null one shows as the empty text.
 */
#include "catalogs/catalog_label_helper.h"

#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

namespace {
// Turns a null QString into an empty one, so callers never get a null label.
QString orEmpty(const QString& s) { return s.isNull() ? u""_s : s; }
} // namespace

QString CatalogLabelHelper::tipoAduboLabel(const AppLocalizations& texts, const std::optional<TipoAduboApi>& tipo)
{
    if (!tipo)
        return u""_s;
    // A known kind shows the translated text instead of its stored name, so seeded types follow
    // the interface language.
    if (tipo->isFormulado())
        return texts.catalogTipoAduboFormulado();
    if (tipo->isSimplesMineral())
        return texts.catalogTipoAduboSimplesMineral();
    if (tipo->isSimplesOrganico())
        return texts.catalogTipoAduboSimplesOrganico();
    return orEmpty(tipo->nome);
}

QString CatalogLabelHelper::tipoAdubacaoLabel(const AppLocalizations& texts,
                                              const std::optional<TipoAdubacaoApi>& tipo)
{
    if (!tipo)
        return u""_s;
    // The correction kind uses the correction-tab text of the full-fertilization page, not a
    // catalog text.
    if (tipo->isCorrecao())
        return texts.adubacaoCompletaAbaCorrecao();
    if (tipo->isManutencao())
        return texts.catalogTipoAdubacaoManutencao();
    if (tipo->isCorrecaoManutencao())
        return texts.catalogTipoAdubacaoCorrecaoManutencao();
    return orEmpty(tipo->nome);
}

QString CatalogLabelHelper::calcarioTipoLabel(const AppLocalizations& texts,
                                              const std::optional<CalcarioApi>& calcario)
{
    if (!calcario)
        return u""_s;
    // This compares the base code only, unlike isCalcitico, so a user lime typed "calcítico" shows
    // its own type text.
    if (calcario->baseCode == u"CALCARIO_CALCITICO"_s)
        return texts.catalogCalcarioCalcitico();
    if (calcario->baseCode == u"CALCARIO_DOLOMITICO"_s)
        return texts.catalogCalcarioDolomitico();
    if (calcario->baseCode == u"CALCARIO_MAGNESIANO"_s)
        return texts.catalogCalcarioMagnesiano();
    return orEmpty(calcario->tipo);
}
