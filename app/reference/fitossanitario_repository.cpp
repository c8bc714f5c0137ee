/*
 * Answers the registry's lookups in three steps: each filter becomes a bitmap over the ids of one
 * text table (select), the packed index entries are scanned for rows whose crop, class, pest or
 * registration ids all pass, and the ids found are turned back into text through whole-table maps
 * (texts). database() and entries() fill mutable caches on first use, so the const methods share
 * one connection and one loaded index for the repository's lifetime. Every list is then cleaned in
 * code: trimmed, empties dropped, stably sorted by an accent-free lower-case key, and deduplicated
 * keeping the first occurrence.
 */
#include "reference/fitossanitario_repository.h"

#include "common/app_string.h"
#include "common/logging.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "reference/fito_registry_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A column's value as text, trimmed; NULL gives the empty text.
QString textOf(const QVariant& value)
{
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    // A null string, from a NULL column or a null conversion, becomes an empty non-null one, so
    // callers only need isEmpty().
    return text.isNull() ? u""_s : text;
}

// Lower-cases first, then strips accents, so "Álamo" keys as "alamo" and sorts before "alface".
// The comparison is by UTF-16 code units.
QString sortKey(const QString& text) { return AppString::toRemoveAccents(text.toLower()); }

// Each key is computed once: on the full registry a comparison-time key costs more than the scan.
template<typename T, typename Key>
void accentFreeSort(QList<T>& items, Key key)
{
    // Pairs each computed key with its original index. Sorting only the pairs, stably and on the
    // key alone, keeps equal keys in their input order.
    QList<std::pair<QString, qsizetype>> order;
    order.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        order.append({sortKey(key(items.at(i))), i});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : order)
        sorted.append(items.at(entry.second));
    items = std::move(sorted);
}

// Keeps the first occurrence of each value, in input order; T must be hashable for QSet. Called
// after a sort, it keeps the first of equal values in sorted order.
template<typename T>
QList<T> unique(const QList<T>& items)
{
    QList<T> out;
    QSet<T> seen;
    for (const T& item : items)
        if (!seen.contains(item)) {
            seen.insert(item);
            out.append(item);
        }
    return out;
}

// The common names of one row: several when listed with ";", each without counters and trimmed.
QStringList commonNames(const QString& common, bool trimSingle)
{
    QStringList names;
    // "Lagarta (12); Broca" splits into "Lagarta (12)" and " Broca", which give "Lagarta" and
    // "Broca". With trimSingle false, a single name keeps any space that counter removal leaves at
    // its edge: "(3)  Lagarta" gives " Lagarta".
    if (common.contains(u';')) {
        for (const QString& part : common.split(u';'))
            names << FitossanitarioRepository::removeCounters(part).trimmed();
    } else {
        const QString name = FitossanitarioRepository::removeCounters(common);
        names << (trimSingle ? name.trimmed() : name);
    }
    return names;
}

// The distinct values `field` takes among the rows `pass` lets through, in
// the order a scan of the rows meets them, which the cleaning below keeps
// among equal sort keys.
template<typename Pass, typename Field>
QList<quint32> firstMet(const std::vector<FitoIndexEntry>& entries, Pass pass, Field field)
{
    // The seen set gives each id once; the list keeps scan order, which later stable sorts
    // preserve among equal keys.
    QList<quint32> ids;
    QSet<quint32> seen;
    for (const FitoIndexEntry& e : entries) {
        if (!pass(e))
            continue;
        const quint32 id = field(e);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

// The row id of an entry.
quint32 rowOf(const std::vector<FitoIndexEntry>& entries, const FitoIndexEntry& e) { return quint32(&e - entries.data()) + 1; }

// Builds a JSON array text, e.g. ids 3, 17, 42 give "[3,17,42]", for json_each() in
// selectProdutos. An empty list gives "[]".
QString idList(const QList<quint32>& ids)
{
    QStringList numbers;
    numbers.reserve(ids.size());
    for (quint32 id : ids)
        numbers << QString::number(id);
    return u"["_s + numbers.join(u',') + u"]"_s;
}

// Logs each statement under lcDb at debug level, then runs it unchanged with its bound arguments.
QList<QVariantMap> query(Database& db, const QString& sql, const QVariantList& args = {})
{
    qCDebug(lcDb).noquote() << QStringLiteral("⛁ ") + sql;
    return db.query(sql, args);
}

} // namespace

// m_resolved is set here, so database() never opens a file. A null db stays null, and every read
// then answers empty.
FitossanitarioRepository::FitossanitarioRepository(Database* db) : m_db(db), m_resolved(true) {}

FitossanitarioRepository::FitossanitarioRepository() = default;

FitossanitarioRepository::~FitossanitarioRepository() = default;

Database* FitossanitarioRepository::database() const
{
    // Runs once: m_resolved is set even when opening yields null, so a missing registry is not
    // retried. m_own owns the connection it opens.
    if (!m_resolved) {
        m_own = FitoRegistryFile::openForReading(DatabaseManager::instance().path());
        m_db = m_own.get();
        m_resolved = true;
    }
    return m_db;
}

const std::vector<FitoIndexEntry>& FitossanitarioRepository::entries() const
{
    // The index is loaded once and kept for the repository's lifetime. Without a database an empty
    // vector is cached, so every scan finds nothing.
    if (!m_entries)
        m_entries = database() ? FitoIndex::load(*database()) : std::vector<FitoIndexEntry>();
    return *m_entries;
}

FitossanitarioRepository::Selection FitossanitarioRepository::select(const char* table, const char* column, Match match,
                                                                     const Filter& value) const
{
    Selection selection;
    // An absent filter leaves all true, and has() passes every id.
    if (!value)
        return selection;
    selection.all = false;
    // A present filter with no database lets nothing through, because all is false and ids is
    // empty.
    if (!database())
        return selection;
    const QString test = match == Match::equals ? u" = ?"_s : u" LIKE ?"_s;
    // For contains, the value is wrapped in "%", so LIKE matches it anywhere. Any "%" or "_"
    // inside the value still acts as a wildcard.
    const QString bound = match == Match::equals ? *value : u"%"_s + *value + u"%"_s;
    const auto rows = query(*database(),
                            u"SELECT id FROM "_s + QString::fromLatin1(table) + u" WHERE "_s + QString::fromLatin1(column) + test,
                            {bound});
    for (const QVariantMap& row : rows) {
        const qint64 id = row.value(u"id"_s).toLongLong();
        // Ids of zero or less are skipped, so index 0 is never set.
        if (id <= 0)
            continue;
        if (size_t(id) >= selection.ids.size())
            selection.ids.resize(size_t(id) + 1, false);
        selection.ids[size_t(id)] = true;
    }
    return selection;
}

QList<QVariant> FitossanitarioRepository::texts(const char* table, const char* column) const
{
    QList<QVariant> values;
    if (!database())
        return values;
    // Loads the whole table. Ids never seen stay null QVariants, and value() on a larger id also
    // gives a null QVariant.
    Statement st(*database(), u"SELECT id, "_s + QString::fromLatin1(column) + u" FROM "_s + QString::fromLatin1(table));
    while (st.step()) {
        const qint64 id = st.column(0).toLongLong();
        if (id < 0)
            continue;
        if (id >= values.size())
            values.resize(id + 1);
        values[id] = st.column(1);
    }
    return values;
}

QString FitossanitarioRepository::removeCounters(const QString& text)
{
    // Compiled once. One optional whitespace on each side goes with the counter, so "Lagarta (12)"
    // gives "Lagarta".
    static const QRegularExpression counter(u"\\s?\\([0-9]+\\)\\s?"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    return out.remove(counter);
}

bool FitossanitarioRepository::hasData() const
{
    if (!database())
        return false;
    // EXISTS yields 1 or 0 in column tem. An empty result also counts as no data.
    const auto rows = query(*database(), u"SELECT EXISTS (SELECT 1 FROM "_s + quoteIdentifier(QString::fromLatin1(kTable)) +
                                             u") AS tem"_s);
    return !rows.isEmpty() && rows.first().value(u"tem"_s).toLongLong() == 1;
}

QStringList FitossanitarioRepository::selectCulturas(const Filter& classe, const Filter& nomeCientifico) const
{
    const Selection classes = select("fito_classe", "texto", Match::contains, classe);
    const Selection pragas = select("fito_praga", "cientifico", Match::contains, nomeCientifico);
    const QList<quint32> ids = firstMet(
        entries(), [&](const FitoIndexEntry& e) { return classes.has(e.classe) && pragas.has(e.praga); },
        [](const FitoIndexEntry& e) { return e.cultura; });
    // Distinct crop ids may trim to the same text, which is why unique() runs after the sort and
    // the removal of empties.
    const QList<QVariant> names = texts("fito_cultura", "texto");
    QStringList culturas;
    for (quint32 id : ids)
        culturas << textOf(names.value(id));
    accentFreeSort(culturas, [](const QString& s) { return s; });
    culturas.removeIf([](const QString& s) { return s.isEmpty(); });
    return unique(culturas);
}

QStringList FitossanitarioRepository::selectClasse(const Filter& cultura, const Filter& nomeCientifico) const
{
    const Selection culturas = select("fito_cultura", "texto", Match::equals, cultura);
    const Selection pragas = select("fito_praga", "cientifico", Match::contains, nomeCientifico);
    const QList<quint32> ids = firstMet(
        entries(), [&](const FitoIndexEntry& e) { return culturas.has(e.cultura) && pragas.has(e.praga); },
        [](const FitoIndexEntry& e) { return e.classe; });
    const QList<QVariant> names = texts("fito_classe", "texto");
    QStringList classes;
    for (quint32 id : ids) {
        // Unlike the other lookups, this one neither trims nor goes through textOf. A NULL gives
        // an empty string that removeIf drops, and "A / B" gives "A " and " B".
        const QString value = names.value(id).toString();
        if (value.contains(u'/'))
            classes << value.split(u'/');
        else
            classes << value;
    }
    accentFreeSort(classes, [](const QString& s) { return s; });
    classes.removeIf([](const QString& s) { return s.isEmpty(); });
    return unique(classes);
}

QList<Praga> FitossanitarioRepository::selectProblema(const Filter& classe, const Filter& cultura) const
{
    const Selection culturas = select("fito_cultura", "texto", Match::equals, cultura);
    const Selection classes = select("fito_classe", "texto", Match::contains, classe);
    const QList<quint32> ids = firstMet(
        entries(), [&](const FitoIndexEntry& e) { return culturas.has(e.cultura) && classes.has(e.classe); },
        [](const FitoIndexEntry& e) { return e.praga; });
    const QList<QVariant> cientificos = texts("fito_praga", "cientifico");
    const QList<QVariant> comuns = texts("fito_praga", "comum");
    QList<Praga> pragas;
    for (quint32 id : ids) {
        const QString cientifico = textOf(cientificos.value(id));
        // One Praga per common name of the pest id. unique() compares whole pairs, so one common
        // name under two scientific names stays twice.
        for (const QString& comum : commonNames(textOf(comuns.value(id)), true))
            pragas.append({cientifico, comum});
    }
    pragas.removeIf([](const Praga& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
    accentFreeSort(pragas, [](const Praga& p) { return p.nomeComum; });
    return unique(pragas);
}

QList<FitossanitarioApi> FitossanitarioRepository::selectProdutos(const Filter& classe, const Filter& cultura,
                                                                  const Filter& nomeCientifico) const
{
    const Selection culturas = select("fito_cultura", "texto", Match::equals, cultura);
    const Selection classes = select("fito_classe", "texto", Match::contains, classe);
    const Selection pragas = select("fito_praga", "cientifico", Match::contains, nomeCientifico);
    // The first row of each product (brand and registration) that matches.
    QSet<quint32> seen;
    QList<quint32> rows;
    for (const FitoIndexEntry& e : entries()) {
        if (culturas.has(e.cultura) && classes.has(e.classe) && pragas.has(e.praga) && !seen.contains(e.produto)) {
            seen.insert(e.produto);
            rows.append(rowOf(entries(), e));
        }
    }
    // With no database, entries() is empty and this returns, so *database() below is reached only
    // with a connection.
    if (rows.isEmpty())
        return {};
    Statement select(*database(), u"SELECT fito.id, fito.NR_REGISTRO, fito.MARCA_COMERCIAL, fito.FORMULACAO,"
                                  " fito.INGREDIENTE_ATIVO, fito.TITULAR_DE_REGISTRO, fito.CLASSE, fito.MODO_DE_ACAO,"
                                  " fito.CULTURA, fito.CLASSE_TOXICOLOGICA, fito.SITUACAO FROM "_s +
                                      quoteIdentifier(QString::fromLatin1(kTable)) +
                                      u" fito WHERE fito.id IN (SELECT value FROM json_each(?)) ORDER BY fito.id"_s);
    // All row ids go in one bound JSON array; json_each() unpacks it inside the IN clause.
    select.bind(1, idList(rows));
    auto text = [&select](int column) {
        // Reads the raw column bytes. SQL NULL gives a null QString; anything else is decoded as
        // UTF-8.
        const QByteArrayView bytes = select.columnBytes(column);
        return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
    };
    QList<FitossanitarioApi> produtos;
    produtos.reserve(rows.size());
    while (select.step()) {
        FitossanitarioApi p;
        p.id = select.column(0).toLongLong();
        p.NR_REGISTRO = text(1);
        p.MARCA_COMERCIAL = text(2);
        p.FORMULACAO = text(3);
        p.INGREDIENTE_ATIVO = text(4);
        p.TITULAR_DE_REGISTRO = text(5);
        p.CLASSE = text(6);
        p.MODO_DE_ACAO = text(7);
        p.CULTURA = text(8);
        p.CLASSE_TOXICOLOGICA = text(9);
        p.SITUACAO = text(10);
        produtos.append(std::move(p));
    }
    // The query returns rows by id. The stable sort by brand keeps that id order among equal
    // brands.
    accentFreeSort(produtos, [](const FitossanitarioApi& p) { return p.MARCA_COMERCIAL; });
    return produtos;
}

std::optional<QString> FitossanitarioRepository::selectClasseProduto(const Filter& nomeCientifico) const
{
    const Selection pragas = select("fito_praga", "cientifico", Match::contains, nomeCientifico);
    struct Tally {
        qint64 rows = 0;
        quint32 first = 0;
    };
    QHash<quint32, Tally> byId;
    for (const FitoIndexEntry& e : entries()) {
        if (!pragas.has(e.praga))
            continue;
        // Counts the matching rows per class id and records the row id of the first one met.
        Tally& tally = byId[e.classe];
        if (tally.rows++ == 0)
            tally.first = rowOf(entries(), e);
    }
    // Classes that read the same once trimmed count together.
    const QList<QVariant> names = texts("fito_classe", "texto");
    QHash<QString, Tally> byText;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        const QString classe = textOf(names.value(it.key()));
        // Multi-class values such as "A/B" are left out of the tally.
        if (classe.contains(u'/'))
            continue;
        Tally& tally = byText[classe];
        // A new text takes this id's first row; a text already seen keeps the smaller of the two.
        tally.first = tally.rows == 0 ? it->first : std::min(tally.first, it->first);
        tally.rows += it->rows;
    }
    std::optional<QString> best;
    Tally bestTally;
    for (auto it = byText.cbegin(); it != byText.cend(); ++it) {
        // Most rows wins; on equal counts the earlier first row wins. For example, "Inseticida"
        // with 7 rows (first row 4) loses to "Fungicida" with 7 rows (first row 2). A map with no
        // entries leaves the result empty.
        const bool more = it->rows > bestTally.rows || (it->rows == bestTally.rows && it->first < bestTally.first);
        if (!best || more) {
            best = it.key();
            bestTally = *it;
        }
    }
    return best;
}

QList<PragaApi> FitossanitarioRepository::selectAllProblemas(const QString& nrRegistro) const
{
    // The registration must match the stored text exactly.
    const Selection registros = select("fito_registro", "texto", Match::equals, nrRegistro);
    const QList<QVariant> culturas = texts("fito_cultura", "texto");
    const QList<QVariant> cientificos = texts("fito_praga", "cientifico");
    const QList<QVariant> comuns = texts("fito_praga", "comum");
    QList<PragaApi> pragas;
    for (const FitoIndexEntry& e : entries()) {
        if (!registros.has(e.registro))
            continue;
        const QString cientifico = textOf(cientificos.value(e.praga));
        const QVariant crop = culturas.value(e.cultura);
        // A NULL crop stays a null QString rather than textOf's empty text.
        const QString cultura = crop.isNull() ? QString() : textOf(crop);
        for (const QString& comum : commonNames(textOf(comuns.value(e.praga)), false))
            pragas.append({cientifico, comum, cultura});
    }
    pragas.removeIf([](const PragaApi& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
    // Stable sort by common name, then unique() over the whole record (scientific name, common
    // name and crop), so the same pest on different crops stays.
    accentFreeSort(pragas, [](const PragaApi& p) { return p.nomeComum; }); // the key is PragaApi::nome()
    return unique(pragas);
}
