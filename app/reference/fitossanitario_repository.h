#pragma once

#include "reference/fitossanitario_api.h"
#include "reference/praga.h"
#include "reference/praga_api.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class FitoWhere;

// Reads of the phytosanitary registry (tb_fitossanitario). Every query is a full
// scan of the imported file; the government's free-text columns are cleaned here,
// in code. An absent filter leaves its column unfiltered; a crop or registration
// filter matches the stored text exactly, the other filters match a part of it
// (SQLite's LIKE: ASCII letters in either case, "%" and "_" as wildcards). Values
// are always bound. Database errors reach the caller.
class FitossanitarioRepository {
public:
    // Reads through `db` when given (a worker's own connection), else through
    // the process's connection.
    explicit FitossanitarioRepository(Database* db = nullptr) : m_db(db) {}

    static constexpr const char* kTable = "tb_fitossanitario";
    // The downloaded file's name inside the private temporary folder.
    static constexpr const char* kFileName = "fito.csv";

    using Filter = std::optional<QString>;

    // True when the registry holds rows: the data is there to be searched.
    bool hasData() const;

    // Crops of the rows whose class and scientific pest name contain the filters;
    // trimmed, accent-free order, no empty ones, each once.
    QStringList selectCulturas(const Filter& classe = {}, const Filter& nomeCientifico = {}) const;
    // Classes of a crop, a class stored as "A/B" giving A and B.
    QStringList selectClasse(const Filter& cultura = {}, const Filter& nomeCientifico = {}) const;
    // Pests of a crop and class: one per common name (the names listed with ";",
    // their "(n)" counters removed), by common name.
    QList<Praga> selectProblema(const Filter& classe = {}, const Filter& cultura = {}) const;
    // Products (one per brand and registration), by brand.
    QList<FitossanitarioApi> selectProdutos(const Filter& classe = {}, const Filter& cultura = {},
                                            const Filter& nomeCientifico = {}) const;
    // The class most rows of the pest carry (the first met on a tie); multi-class
    // values do not count. Nothing when no row matches.
    std::optional<QString> selectClasseProduto(const Filter& nomeCientifico = {}) const;
    // The pests and crops of one product, by common name.
    QList<PragaApi> selectAllProblemas(const QString& nrRegistro) const;

    // Removes the counters ("Lagarta (12)" -> "Lagarta") from a common pest name.
    static QString removeCounters(const QString& text);

private:
    QList<QVariantMap> run(const QString& columns, const FitoWhere& where, const QString& tail = {}) const;
    QList<QVariantMap> select(const QString& sql, const QVariantList& args = {}) const;

    Database* m_db;
};
