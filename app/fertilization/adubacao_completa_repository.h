#pragma once

#include "db/record_list.h"
#include "fertilization/adubacao_completa_api.h"

#include <QList>

#include <optional>

// The stored complete fertilizations (tb_adubacao_completa). Errors of the
// database and unreadable rows reach the caller, whose page reports them.
class AdubacaoCompletaRepository {
public:
    // Inserts, or replaces the row with the same id or uuid. A record without
    // a uuid gets one. On success the row id and the times written are kept
    // in the record (so a later store keeps the first creation time); on
    // failure the record is left as it was.
    AdubacaoCompletaApi& insertApi(AdubacaoCompletaApi& adubacao) const;
    // Newest change first; with a field, only the records whose analysis is
    // of that field (a record without analysis never). The crops, analyses
    // and sources are read for the whole list at once.
    RecordList<AdubacaoCompletaApi> select(std::optional<qint64> idCampo = std::nullopt) const;
    // The same list as the history shows it: without the analyses (with
    // their fields, owners and outlines, most of the cost of a long list),
    // which `selectById` reads when a record is opened.
    RecordList<AdubacaoCompletaApi> selectHistorico(std::optional<qint64> idCampo = std::nullopt) const;
    // The record with this id, whole; nothing when it is gone.
    std::optional<AdubacaoCompletaApi> selectById(qint64 id) const;
    // Reads the rows with their crops, analyses (only `comAnalises`) and
    // sources, one batch each.
    RecordList<AdubacaoCompletaApi> fromRows(const QList<QVariantMap>& rows, bool comAnalises = true) const;

private:
    QList<QVariantMap> linhas(std::optional<qint64> idCampo) const;
};
