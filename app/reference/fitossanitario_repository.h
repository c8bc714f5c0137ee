#pragma once

#include "reference/fito_index.h"
#include "reference/fitossanitario_api.h"
#include "reference/praga.h"
#include "reference/praga_api.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Database;

// Reads of the phytosanitary registry (its own file, FitoRegistryFile). The
// filters are matched against the registry's distinct texts and the rows are
// found through its packed index (FitoIndex), so no query scans the rows; the
// government's free-text columns are cleaned here, in code. An absent filter
// leaves its column unfiltered; a crop or registration filter matches the
// stored text exactly, the other filters match a part of it (SQLite's LIKE:
// ASCII letters in either case, "%" and "_" as wildcards). Values are always
// bound. Database errors reach the caller.
class FitossanitarioRepository {
public:
    // Reads the registry open in `db` (a connection of the caller's own, on
    // any thread); null: there is no registry and every answer is empty.
    explicit FitossanitarioRepository(Database* db);
    // Reads the registry of the application's database, opened at the first read.
    FitossanitarioRepository();
    ~FitossanitarioRepository();
    FitossanitarioRepository(const FitossanitarioRepository&) = delete;
    FitossanitarioRepository& operator=(const FitossanitarioRepository&) = delete;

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
    // Products (one per brand and registration, the first row of each), by
    // brand; only the columns the product screens show (no pest, no
    // environmental class).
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
    // Which ids of one of the registry's text tables a filter lets through.
    struct Selection {
        bool all = true;
        std::vector<bool> ids;
        bool has(quint32 id) const { return all || (id < ids.size() && ids[id]); }
    };
    enum class Match { equals, contains };
    Selection select(const char* table, const char* column, Match match, const Filter& value) const;
    // A text table's values by id (index 0 unused); NULL stays a null QVariant.
    QList<QVariant> texts(const char* table, const char* column) const;

    Database* database() const;
    const std::vector<FitoIndexEntry>& entries() const;

    mutable Database* m_db = nullptr;
    mutable std::unique_ptr<Database> m_own;
    mutable bool m_resolved = false;
    mutable std::optional<std::vector<FitoIndexEntry>> m_entries;
};
