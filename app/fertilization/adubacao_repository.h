#pragma once

#include "db/record_list.h"
#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_listada.h"

#include <QList>

#include <optional>

// The stored simplified fertilizations (tb_adubacao). Errors of the database
// and unreadable rows reach the caller, whose page reports them.
class AdubacaoRepository {
public:
    // Inserts, or replaces the row with the same id or uuid. A record without
    // a uuid gets one. On success the row id and the times written are kept
    // in the record (so a second save keeps the first creation time); on
    // failure the record is left as it was.
    AdubacaoApi& insertApi(AdubacaoApi& adubacao) const;
    // Newest change first; with a field, only the records whose analysis is
    // of that field (a maintenance, without analysis, never).
    RecordList<AdubacaoApi> select(std::optional<qint64> idCampo = std::nullopt) const;
    // The same list as the history shows it, read from the columns its cards
    // show; `selectById` reads the one opened whole.
    RecordList<AdubacaoListada> selectHistorico(std::optional<qint64> idCampo = std::nullopt) const;
    // The record with this id, whole; nothing when it is gone.
    std::optional<AdubacaoApi> selectById(qint64 id) const;
    // Reads the rows and loads the records they refer to, one batch per kind.
    RecordList<AdubacaoApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    // The columns (of `adubacao`) of every row, or of a field's rows, newest change first.
    QList<QVariantMap> linhas(std::optional<qint64> idCampo, const QString& colunas = QStringLiteral("adubacao.*")) const;
};
