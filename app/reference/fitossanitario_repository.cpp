#include "reference/fitossanitario_repository.h"

#include "common/app_string.h"
#include "common/logging.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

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
    return text.isNull() ? u""_s : text;
}

QString sortKey(const QString& text) { return AppString::toRemoveAccents(text.toLower()); }

// Each key is computed once: on the full registry a comparison-time key costs more than the scan.
template<typename T, typename Key>
void accentFreeSort(QList<T>& items, Key key)
{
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

} // namespace

// The WHERE clause of the filters given, with their bound values.
class FitoWhere {
public:
    FitoWhere& equals(const char* column, const FitossanitarioRepository::Filter& value)
    {
        if (value)
            add(column, u" = ?"_s, *value);
        return *this;
    }
    FitoWhere& contains(const char* column, const FitossanitarioRepository::Filter& value)
    {
        if (value)
            add(column, u" LIKE ?"_s, u"%"_s + *value + u"%"_s);
        return *this;
    }
    QString sql() const { return m_terms.isEmpty() ? QString() : u" WHERE "_s + m_terms.join(u" AND "_s); }
    const QVariantList& args() const { return m_args; }

private:
    void add(const char* column, const QString& test, const QString& value)
    {
        m_terms << u"fito."_s + quoteIdentifier(QString::fromLatin1(column)) + test;
        m_args << value;
    }
    QStringList m_terms;
    QVariantList m_args;
};

namespace {

// The common names of one row: several when listed with ";", each without counters and trimmed.
QStringList commonNames(const QString& common, bool trimSingle)
{
    QStringList names;
    if (common.contains(u';')) {
        for (const QString& part : common.split(u';'))
            names << FitossanitarioRepository::removeCounters(part).trimmed();
    } else {
        const QString name = FitossanitarioRepository::removeCounters(common);
        names << (trimSingle ? name.trimmed() : name);
    }
    return names;
}

} // namespace

QList<QVariantMap> FitossanitarioRepository::select(const QString& sql, const QVariantList& args) const
{
    if (!m_db)
        return SqlService::select(sql, args);
    qCDebug(lcDb).noquote() << QStringLiteral("⛁ ") + sql;
    return m_db->query(sql, args);
}

QList<QVariantMap> FitossanitarioRepository::run(const QString& columns, const FitoWhere& where, const QString& tail) const
{
    return select(u"SELECT "_s + columns + u" FROM "_s + quoteIdentifier(QString::fromLatin1(kTable)) + u" fito"_s +
                      where.sql() + tail,
                  where.args());
}

QString FitossanitarioRepository::removeCounters(const QString& text)
{
    static const QRegularExpression counter(u"\\s?\\([0-9]+\\)\\s?"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    return out.remove(counter);
}

bool FitossanitarioRepository::hasData() const
{
    const auto rows = select(u"SELECT EXISTS (SELECT 1 FROM "_s + quoteIdentifier(QString::fromLatin1(kTable)) +
                                         u") AS tem"_s);
    return !rows.isEmpty() && rows.first().value(u"tem"_s).toLongLong() == 1;
}

QStringList FitossanitarioRepository::selectCulturas(const Filter& classe, const Filter& nomeCientifico) const
{
    const auto rows = run(u"DISTINCT fito.CULTURA"_s,
                          FitoWhere().contains("PRAGA_NOME_CIENTIFICO", nomeCientifico).contains("CLASSE", classe));
    QStringList culturas;
    for (const QVariantMap& row : rows)
        culturas << textOf(row.value(u"CULTURA"_s));
    accentFreeSort(culturas, [](const QString& s) { return s; });
    culturas.removeIf([](const QString& s) { return s.isEmpty(); });
    return unique(culturas);
}

QStringList FitossanitarioRepository::selectClasse(const Filter& cultura, const Filter& nomeCientifico) const
{
    const auto rows = run(u"DISTINCT fito.CLASSE"_s,
                          FitoWhere().equals("CULTURA", cultura).contains("PRAGA_NOME_CIENTIFICO", nomeCientifico));
    QStringList classes;
    for (const QVariantMap& row : rows) {
        const QString value = row.value(u"CLASSE"_s).toString();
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
    const auto rows = run(u"DISTINCT fito.PRAGA_NOME_COMUM, fito.PRAGA_NOME_CIENTIFICO, fito.CULTURA"_s,
                          FitoWhere().equals("CULTURA", cultura).contains("CLASSE", classe));
    QList<Praga> pragas;
    for (const QVariantMap& row : rows) {
        const QString cientifico = textOf(row.value(u"PRAGA_NOME_CIENTIFICO"_s));
        for (const QString& comum : commonNames(textOf(row.value(u"PRAGA_NOME_COMUM"_s)), true))
            pragas.append({cientifico, comum});
    }
    pragas.removeIf([](const Praga& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
    accentFreeSort(pragas, [](const Praga& p) { return p.nomeComum; });
    return unique(pragas);
}

QList<FitossanitarioApi> FitossanitarioRepository::selectProdutos(const Filter& classe, const Filter& cultura,
                                                                  const Filter& nomeCientifico) const
{
    const auto rows = run(u"fito.*"_s,
                          FitoWhere().equals("CULTURA", cultura).contains("CLASSE", classe).contains("PRAGA_NOME_CIENTIFICO",
                                                                                                nomeCientifico),
                          u" ORDER BY fito.id"_s);
    QList<FitossanitarioApi> produtos;
    for (const QVariantMap& row : rows)
        produtos.append(FitossanitarioApi::fromMap(row));
    produtos = unique(produtos);
    accentFreeSort(produtos, [](const FitossanitarioApi& p) { return p.MARCA_COMERCIAL; });
    return produtos;
}

std::optional<QString> FitossanitarioRepository::selectClasseProduto(const Filter& nomeCientifico) const
{
    const auto rows = run(u"fito.CLASSE"_s, FitoWhere().contains("PRAGA_NOME_CIENTIFICO", nomeCientifico), u" ORDER BY fito.id"_s);
    QStringList order;
    QHash<QString, int> counts;
    for (const QVariantMap& row : rows) {
        const QString classe = textOf(row.value(u"CLASSE"_s));
        if (classe.contains(u'/'))
            continue;
        if (!counts.contains(classe))
            order << classe;
        ++counts[classe];
    }
    std::optional<QString> best;
    for (const QString& classe : order)
        if (!best || counts.value(classe) > counts.value(*best))
            best = classe;
    return best;
}

QList<PragaApi> FitossanitarioRepository::selectAllProblemas(const QString& nrRegistro) const
{
    const auto rows = run(u"fito.PRAGA_NOME_COMUM, fito.PRAGA_NOME_CIENTIFICO, fito.CULTURA"_s,
                          FitoWhere().equals("NR_REGISTRO", nrRegistro), u" ORDER BY fito.id"_s);
    QList<PragaApi> pragas;
    for (const QVariantMap& row : rows) {
        const QString cientifico = textOf(row.value(u"PRAGA_NOME_CIENTIFICO"_s));
        const QVariant crop = row.value(u"CULTURA"_s);
        const QString cultura = crop.isNull() ? QString() : textOf(crop);
        for (const QString& comum : commonNames(textOf(row.value(u"PRAGA_NOME_COMUM"_s)), false))
            pragas.append({cientifico, comum, cultura});
    }
    pragas.removeIf([](const PragaApi& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
    accentFreeSort(pragas, [](const PragaApi& p) { return p.nomeComum; }); // the key is PragaApi::nome()
    return unique(pragas);
}
