#pragma once

#include "db/record_list.h"
#include "farm/proprietario.h"
#include "farm/proprietario_api.h"

#include <QList>
#include <QString>

class ProprietarioRepository {
public:
    explicit ProprietarioRepository(QString table = QStringLiteral("tb_proprietario")) : m_table(std::move(table)) {}

    std::optional<ProprietarioApi> selectApiById(qint64 id) const;
    // The owners with these ids, in one statement.
    RecordList<ProprietarioApi> selectByIds(const QList<qint64>& ids) const;
    RecordList<ProprietarioApi> selectApi() const;
    RecordList<Proprietario> select() const;
    bool insert(ProprietarioApi& proprietario) const;
    bool insert(Proprietario& proprietario) const;
    // The owner with its properties (one level deep), all or nothing.
    bool deleteFromAllRegister(const ProprietarioApi& proprietario) const;

private:
    QString m_table;
};
