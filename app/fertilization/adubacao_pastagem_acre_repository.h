#pragma once

#include "db/record_list.h"
#include "fertilization/adubacao_pastagem_acre_api.h"

#include <QList>

#include <optional>

// The stored pasture fertilizations (tb_adubacao_pastagem_acre). There is no
// delete. Errors of the database and unreadable rows reach the caller.
class AdubacaoPastagemAcreRepository {
public:
    // Newest change first.
    RecordList<AdubacaoPastagemAcreApi> select() const;
    // The same list as the history shows it: without the analyses (kept by
    // their ids), which `selectApiById` reads when a record is opened.
    RecordList<AdubacaoPastagemAcreApi> selectHistorico() const;
    std::optional<AdubacaoPastagemAcreApi> selectApiById(qint64 id) const;
    // Reads the rows with their analyses and sources, one batch each.
    RecordList<AdubacaoPastagemAcreApi> fromRows(const QList<QVariantMap>& rows, bool comAnalises = true) const;
    // Inserts (replacing a row of the same id) and keeps the row id and the
    // creation time written in the record.
    AdubacaoPastagemAcreApi& insertApi(AdubacaoPastagemAcreApi& adubacao) const;
    // Updates the row when it exists, else inserts it (under its own id
    // when it has one). The check and the write are one transaction.
    AdubacaoPastagemAcreApi& saveApi(AdubacaoPastagemAcreApi& adubacao) const;
    // Sets every column but the id of the record's row, values bound; a
    // record without id is inserted. The creation time is the record's own.
    AdubacaoPastagemAcreApi& updateApiRaw(AdubacaoPastagemAcreApi& adubacao) const;
};
