/*
 * Holds the version-1 schema statements and the seed rows as function-local constant lists, each
 * built on its first call and handed out by reference. The inserts need the tables, so
 * createTables must run first. The runner's creation step runs all nine CREATE TABLE statements,
 * then the six inserts, and only then every version list. The seed text is stored in Portuguese;
 * DefaultDataI18nHelper picks the display names from the interface language.
 */
#include "db/factory_db.h"

namespace FactoryDB {

// The id_ columns are plain integers with no REFERENCES clause, so SQLite enforces no link between
// rows. The uuid columns are UNIQUE NOT NULL, except in the two tb_plantadeira_ link tables, which
// have none.
const QStringList& createTables()
{
    // The static local is built once, with thread-safe initialization, and every later call gets
    // the same list. Each CREATE TABLE fails on a file that already has that table, and the runner
    // accepts that error as already there.
    static const QStringList statements{
        QStringLiteral("CREATE TABLE tb_analise (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "id_solicitante INTEGER DEFAULT NULL, id_propriedade INTEGER DEFAULT NULL, "
                       "id_campo INTEGER DEFAULT NULL, data TEXT DEFAULT NULL, area NUMBER DEFAULT NULL, "
                       "vAl NUMBER DEFAULT NULL, uAl TEXT DEFAULT NULL, vH NUMBER DEFAULT NULL, uH TEXT DEFAULT NULL, "
                       "vHAl NUMBER DEFAULT NULL, uHAl TEXT DEFAULT NULL, vCa NUMBER DEFAULT NULL, uCa TEXT DEFAULT NULL, "
                       "vMg NUMBER DEFAULT NULL, uMg TEXT DEFAULT NULL, vK NUMBER DEFAULT NULL, uK TEXT DEFAULT NULL, "
                       "vNa NUMBER DEFAULT NULL, uNa TEXT DEFAULT NULL, vP NUMBER DEFAULT NULL, uP TEXT DEFAULT NULL, "
                       "pH NUMBER DEFAULT NULL, mo NUMBER DEFAULT NULL, tipo_solo TEXT DEFAULT NULL, "
                       "data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_proprietario (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "nome TEXT NOT NULL, cidade TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, "
                       "data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_propriedade (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "id_proprietario INTEGER DEFAULT NULL, nome TEXT NOT NULL, cidade TEXT DEFAULT NULL, "
                       "data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_solicitante (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "nome TEXT NOT NULL, funcao TEXT DEFAULT NULL, registro TEXT DEFAULT NULL, "
                       "data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_campo (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "id_propriedade INTEGER DEFAULT NULL, nome TEXT NOT NULL, area NUMBER DEFAULT NULL, "
                       "data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_calcario (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "tipo TEXT NOT NULL, empresa TEXT DEFAUL NULL, cao NUMBER NOT NULL, mgo NUMBER NOT NULL, "
                       "prnt NUMBER NOT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_plantadeira (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, "
                       "fabricante TEXT DEFAULT NULL, nome TEXT NOT NULL, data_criacao TEXT DEFAULT NULL, "
                       "data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_plantadeira_movida (id INTEGER PRIMARY KEY, id_plantadeira INTEGER NOT NULL, "
                       "movida INTEGER NOT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_plantadeira_motora (id INTEGER PRIMARY KEY, id_plantadeira INTEGER NOT NULL, "
                       "motora INTEGER NOT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
    };
    return statements;
}

// Inserted without ids: on a new file each takes id 1 (the limes 1 and 2), and
// the property and the field name their owner and property by that id.
const QStringList& defaultValues()
{
    // Every seed row carries a fixed uuid, so a second run hits the UNIQUE constraint instead of
    // adding duplicates. The field's area is quoted text, which the NUMBER column's numeric
    // affinity stores as the real 10.0. The two lime rows differ only in uuid, tipo, cao and mgo
    // (46/4 against 26/16).
    static const QStringList statements{
        QStringLiteral("INSERT INTO tb_proprietario (uuid, nome, cidade, data_criacao, data_alteracao) VALUES "
                       "('1b3fae12-6151-4fbc-b413-0ed8a324a511', 'Proprietário padrão', 'Cidade padrão', "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_propriedade (uuid, id_proprietario, nome, cidade, data_criacao, data_alteracao) VALUES "
                       "('d9aa4ad9-863e-4ac2-a258-67cf8cf1e4b0', 1, 'Propriedade padrão', 'Cidade padrão', "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_solicitante (uuid, nome, funcao, registro, data_criacao, data_alteracao) VALUES "
                       "('4edf1824-f37d-4463-a879-bfd8ee7b1e5c', 'Solicitante padrão', 'função padrão', 'registro padrão', "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_campo (uuid, id_propriedade, nome, area, data_criacao, data_alteracao) VALUES "
                       "('f34e1e49-f314-4001-ac1b-51fc9c2842d9', 1, 'CAMPO 1', '10.0', "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_calcario (uuid, tipo, empresa, cao, mgo, prnt, data_criacao, data_alteracao) VALUES "
                       "('80d36ecb-1cec-4a6b-9fbc-104027be2b51', 'Calcítico', 'Padrão', 46.0, 4.0, 100, "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_calcario (uuid, tipo, empresa, cao, mgo, prnt, data_criacao, data_alteracao) VALUES "
                       "('9f4e413b-69b5-4a9e-8fc7-c1a04c9f3e0b', 'Dolomítico', 'Padrão', 26.0, 16.0, 100, "
                       "'2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
    };
    // Same lifetime as the list of createTables: the reference stays valid until the program
    // exits.
    return statements;
}

} // namespace FactoryDB
