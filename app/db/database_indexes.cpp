#include "db/database_indexes.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace DatabaseIndexes {

QString Index::name() const { return u"idx_"_s + table + u"_"_s + column; }

const QList<Index>& all()
{
    static const QList<Index> indexes{
        // Farm registry: owners' properties, properties' fields, perimeters and samplings.
        {u"tb_propriedade"_s, u"id_proprietario"_s},
        {u"tb_campo"_s, u"id_propriedade"_s},
        {u"tb_campo"_s, u"id_perimetro"_s},
        {u"tb_ponto_perimetro"_s, u"id_perimetro"_s},
        {u"tb_amostragem"_s, u"id_campo"_s},
        {u"tb_ponto_amostragem"_s, u"id_amostragem"_s},
        // Analyses by field, property and requester (lists and the registry's deletes).
        {u"tb_analise"_s, u"id_campo"_s},
        {u"tb_analise"_s, u"id_propriedade"_s},
        {u"tb_analise"_s, u"id_solicitante"_s},
        // What was computed from an analysis.
        {u"calagem"_s, u"idAnalise"_s},
        {u"tb_gessagem"_s, u"idAnalise"_s},
        {u"tb_adubacao"_s, u"id_analise"_s},
        {u"tb_adubacao_completa"_s, u"idAnaliseSolo"_s},
        {u"tb_adubacao_pastagem_acre"_s, u"id_analise"_s},
        // Calibrations: collections and their readings; a seeder's gears.
        {u"coleta"_s, u"idCalibracao"_s},
        {u"valor_coleta"_s, u"idColeta"_s},
        {u"tb_plantadeira_motora"_s, u"id_plantadeira"_s},
        {u"tb_plantadeira_movida"_s, u"id_plantadeira"_s},
        // Catalogs and interpretation tables.
        {u"tb_adubo_simples"_s, u"id_tipo_adubo"_s},
        {u"tb_cultura_exportacao"_s, u"id_cultura"_s},
        {u"tb_cultura_tabela_interpretacao"_s, u"id_grupo_tabela_interpretacao"_s},
        {u"tb_cultura_tabela_interpretacao"_s, u"id_cultura"_s},
        {u"tb_nutriente_tabela_interpretacao"_s, u"id_cultura_tabela_interpretacao"_s},
        {u"tb_nivel_solo"_s, u"id_nutriente_tabela_interpretacao"_s},
        {u"tb_teor_solo"_s, u"id_nutriente_tabela_interpretacao"_s},
        {u"tb_nutriente_solo"_s, u"id_nutriente_tabela_interpretacao"_s},
    };
    return indexes;
}

QList<Index> missing(Database& db)
{
    QSet<QString> present;
    try {
        for (const QVariantMap& row : db.query(u"SELECT name FROM sqlite_master WHERE type = 'index'"_s))
            present.insert(row.value(u"name"_s).toString());
    } catch (const DbError&) {
        // Then every index is tried.
    }
    QList<Index> out;
    for (const Index& index : all())
        if (!present.contains(index.name()))
            out << index;
    return out;
}

void ensure(Database& db)
{
    if (db.isReadOnly())
        return;
    // One read finds them all there at almost every start: no write
    // transaction (and no lock) is taken then.
    const QList<Index> missing = DatabaseIndexes::missing(db);
    if (missing.isEmpty())
        return;
    db.exec(u"BEGIN IMMEDIATE"_s);
    try {
        for (const Index& index : missing) {
            // Savepoints: one index that cannot be made leaves the others.
            db.exec(u"SAVEPOINT idx"_s);
            try {
                db.exec(u"CREATE INDEX IF NOT EXISTS "_s + quoteIdentifier(index.name()) + u" ON "_s +
                        quoteIdentifier(index.table) + u" ("_s + quoteIdentifier(index.column) + u")"_s);
                db.exec(u"RELEASE idx"_s);
            } catch (const DbError& e) {
                db.exec(u"ROLLBACK TO idx"_s);
                db.exec(u"RELEASE idx"_s);
                qCWarning(lcDb).noquote() << u"Index not made: "_s + index.name() + u": "_s + e.message();
            }
        }
        db.exec(u"COMMIT"_s);
    } catch (...) {
        // The indexes only speed reads up: the database opens without them.
        try {
            db.exec(u"ROLLBACK"_s);
        } catch (...) {
        }
        qCWarning(lcDb).noquote() << u"Indexes not made: "_s + describeException(std::current_exception());
    }
}

} // namespace DatabaseIndexes
