#pragma once

#include "db/record_list.h"
#include "farm/solicitante_api.h"

#include <QList>
#include <QString>

class SolicitanteRepository {
public:
    explicit SolicitanteRepository(QString table = QStringLiteral("tb_solicitante")) : m_table(std::move(table)) {}

    std::optional<SolicitanteApi> selectApiById(qint64 id) const;
    // The requesters with these ids, in one statement.
    RecordList<SolicitanteApi> selectByIds(const QList<qint64>& ids) const;
    RecordList<SolicitanteApi> selectApi() const;
    bool insert(SolicitanteApi& solicitante) const;
    // The requester with the analyses that name it, all or nothing.
    bool deleteFromAllRegister(const SolicitanteApi& solicitante) const;

private:
    QString m_table;
};
