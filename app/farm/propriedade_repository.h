#pragma once

#include "db/record_list.h"
#include "farm/propriedade_api.h"

#include <QList>
#include <QString>

class PropriedadeRepository {
public:
    explicit PropriedadeRepository(QString table = QStringLiteral("tb_propriedade")) : m_table(std::move(table)) {}

    std::optional<PropriedadeApi> selectApiById(qint64 id) const;
    // The properties with these ids, each with its owner, in two statements.
    RecordList<PropriedadeApi> selectByIds(const QList<qint64>& ids) const;
    // Every property, or only the owner's; each with its owner.
    RecordList<PropriedadeApi> selectApi(std::optional<qint64> idProprietario = std::nullopt) const;
    bool insert(PropriedadeApi& propriedade) const;
    // The property with its fields and analyses (one level deep), all or nothing.
    bool deleteFromAllRegister(const PropriedadeApi& propriedade) const;

    // Reads the rows and loads their owners in one batch.
    RecordList<PropriedadeApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    QString m_table;
};
