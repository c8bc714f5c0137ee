/*
 * Folds text for name comparison: it lower-cases, replaces a fixed set of accented letters and ç
 * with plain ones, then trims.
 */
#include "catalogs/catalog_name.h"

namespace CatalogName {

QString normalize(const QString& text)
{
    QString s = text.toLower();
    for (QChar& c : s) {
        switch (c.unicode()) {
        // The switch lists only lower-case letters, so capitals are folded by toLower first.
        // Example: "  Calcítico" becomes "calcitico".
        case u'á': case u'à': case u'â': case u'ã': c = u'a'; break;
        case u'é': case u'ê': c = u'e'; break;
        case u'í': c = u'i'; break;
        case u'ó': case u'ô': case u'õ': c = u'o'; break;
        case u'ú': c = u'u'; break;
        case u'ç': c = u'c'; break;
        default: break;
        }
    }
    return s.trimmed();
}

} // namespace CatalogName
