#include "common/stored_record.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

const StoredColumns& StoredColumns::snakeCase()
{
    static const StoredColumns columns{u"data_criacao"_s, u"data_alteracao"_s, false, false};
    return columns;
}

const StoredColumns& StoredColumns::camelCase()
{
    static const StoredColumns columns{u"dataCriacao"_s, u"dataAlteracao"_s, true, false};
    return columns;
}

const StoredColumns& StoredColumns::camelCaseHeld()
{
    static const StoredColumns columns{u"dataCriacao"_s, u"dataAlteracao"_s, true, true};
    return columns;
}

void StoredRecord::readStored(const QVariantMap& row, const StoredColumns& columns)
{
    id = readInt(row, u"id"_s);
    const QString storedUuid = readText(row, u"uuid"_s);
    if (!storedUuid.isEmpty() || uuid.isEmpty())
        uuid = storedUuid;
    const QDateTime criacao = readDate(row, columns.criacao);
    if (criacao.isValid() || !dataCriacao.isValid())
        dataCriacao = criacao;
    if (!columns.lerAlteracao) {
        // Checked (a row with a bad date cannot be read) without building a
        // date nobody reads: the long lists read thousands of these.
        checkDate(row, columns.alteracao);
        return;
    }
    const QDateTime alteracao = readDate(row, columns.alteracao);
    if (alteracao.isValid() || !dataAlteracao.isValid())
        dataAlteracao = alteracao;
}

void StoredRecord::writeStored(QVariantMap& row, const StoredColumns& columns) const
{
    // One clock reading: a first save has the same creation and change time.
    const QVariant agora = now();
    row.insert(u"id"_s, intValue(id));
    row.insert(u"uuid"_s, textValue(uuid));
    row.insert(columns.criacao, dataCriacao.isValid() ? dateOrNow(dataCriacao) : agora);
    row.insert(columns.alteracao,
               columns.alteracaoDoRegistro && dataAlteracao.isValid() ? dateOrNow(dataAlteracao) : agora);
}
