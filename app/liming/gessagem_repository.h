#pragma once

#include "db/record_list.h"
#include "liming/gessagem_api.h"

#include <QList>
#include <QVariantMap>

#include <optional>

// The stored gypsum calculations. Errors of the database and unreadable rows
// reach the caller, whose page reports them.
class GessagemRepository {
public:
    // Every record, newest creation first (a record without a creation time
    // counts as created now; equal times keep the table's order). Each
    // analysis is loaded with the list; one that is gone leaves none.
    RecordList<GessagemApi> select() const;
    // The same list as the history shows it: without the analyses (with
    // their fields, owners and outlines, most of the cost of a long list),
    // which `selectById` reads when a record is opened.
    RecordList<GessagemApi> selectHistorico() const;
    // The record with this id, with its analysis; nothing when it is gone.
    std::optional<GessagemApi> selectById(qint64 id) const;
    // Inserts, or replaces the row with the record's id. A record without a
    // uuid gets one. On success the row id and the creation time written are
    // kept on the record, so a later save of it keeps its creation time; on
    // failure the record is left as it was.
    GessagemApi& insert(GessagemApi& gessagem) const;
    // True when a row went; a record never saved removes nothing.
    bool deleteApi(const GessagemApi& gessagem) const;

    // Reads the rows, with their analyses when asked, newest creation first.
    RecordList<GessagemApi> fromRows(const QList<QVariantMap>& rows, bool comAnalises) const;
};
