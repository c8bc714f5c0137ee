/*
 * Creates a three-level chain of tables: calibracao holds the settings, coleta rows point to one
 * through idCalibracao with an ordem, and valor_coleta rows point to a coleta through idColeta,
 * each with a numeroBico, tempo and quantidade. The links are plain integers without foreign-key
 * clauses. These tables name their timestamps dataCriacao and dataAlteracao, not data_criacao and
 * data_alteracao as the tb_ tables do.
 */
#include "db/migration.h"

const QStringList& migrationV11()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE calibracao (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, tipoCalibracao TEXT,"
                       " velocidade_distancia REAL DEFAULT NULL, velocidade_tempo REAL DEFAULT NULL,"
                       " velocidade_velocidade REAL DEFAULT NULL, faixaAplicacao REAL DEFAULT NULL, espacamento REAL DEFAULT NULL,"
                       " vazaoDesejada REAL DEFAULT NULL, pressaoAtual REAL DEFAULT NULL, constante REAL DEFAULT NULL,"
                       " tipoConstante TEXT DEFAULT NULL, dataCriacao TEXT DEFAULT NULL, dataAlteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE coleta (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idCalibracao INTEGER DEFAULT NULL,"
                       " ordem INTEGER, dataCriacao TEXT DEFAULT NULL, dataAlteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE valor_coleta (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idColeta INTEGER DEFAULT NULL,"
                       " numeroBico INTEGER DEFAULT NULL, tempo REAL DEFAULT NULL, quantidade REAL DEFAULT NULL,"
                       " dataCriacao TEXT DEFAULT NULL, dataAlteracao TEXT DEFAULT NULL)"),
    };
    return statements;
}
