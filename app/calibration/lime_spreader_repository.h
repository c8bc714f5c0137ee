#pragma once

#include "db/sql_service.h"
#include "db/record_rows.h"

#include <QList>
#include <QString>

// The storage of a lime-spreader calibration record (a class with fromMap,
// toMap, id, marcarCriacao and a static tabela()). Errors of the database
// and unreadable rows reach the caller, whose page reports them.
template<typename Record>
class LimeSpreaderRepository {
public:
    // Inserts, or replaces the row with the same id or uuid; the row id is
    // written back. The creation time is kept, the change time renewed. On
    // failure the record's id is unchanged.
    Record& insertApi(Record& calibracao) const
    {
        calibracao.marcarCriacao();
        calibracao.id = SqlService::insert(Record::tabela(), calibracao.toMap());
        return calibracao;
    }

    // Every row in storage order (ascending id).
    RecordList<Record> selectApi() const
    {
        return RecordRows::readAll(SqlService::select(QStringLiteral("SELECT * FROM ") + Record::tabela()),
                                   &Record::fromMap);
    }

    // True when a row was removed; a record never saved removes nothing.
    bool deleteApi(const Record& calibracao) const
    {
        return calibracao.id && SqlService::deleteById(Record::tabela(), *calibracao.id);
    }
};
