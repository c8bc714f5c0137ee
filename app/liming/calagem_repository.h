#pragma once

#include "db/record_list.h"
#include "liming/calagem.h"

#include <QList>

#include <optional>

// The stored limings. Errors of the database and unreadable rows reach the
// caller, whose page reports them.
class CalagemRepository {
public:
    // Inserts, or replaces the row with the record's id. A record without a
    // uuid gets one; the creation time of the first save is kept on the
    // record so every later save writes the same. On success the row id and
    // the times are written back; on failure the record is left as it was.
    Calagem& insert(Calagem& calagem) const;
    // Every row, newest id first, with the analyses, limes and sources of
    // the whole list read in one batch each.
    RecordList<Calagem> select() const;
    // Every row as the history lists it: the limes and sources, but not the
    // analyses (with their fields, owners and outlines, most of the cost of
    // a long list), which `selectById` reads when a record is opened.
    RecordList<Calagem> selectHistorico() const;
    // The row with this id, whole; nothing when it is gone.
    std::optional<Calagem> selectById(qint64 id) const;
    // Reads the rows and loads what they name, one batch per kind.
    enum class Analises { carregar, deixar };
    RecordList<Calagem> fromRows(const QList<QVariantMap>& rows, Analises analises = Analises::carregar) const;
    // True when a row went; a record never saved removes nothing.
    bool deleteApi(const Calagem& calagem) const;
};
