/*
 * Links fields to perimeters and creates four tables: perimeters with their ordered points, and
 * samplings with their ordered points. Points carry a required ordem and nullable lat and lng,
 * sampling points also get a coletado flag starting at 0, and every new table's ativo defaults to
 * 1. The links id_perimetro, id_campo and id_amostragem are plain nullable integers without
 * foreign-key clauses, so deleting a parent leaves its children in place.
 */
#include "db/migration.h"

const QStringList& migrationV9()
{
    static const QStringList statements{
        QStringLiteral("ALTER TABLE tb_campo ADD COLUMN id_perimetro INTEGER NULL"),
        QStringLiteral("CREATE TABLE tb_perimetro (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
                       " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_ponto_perimetro (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
                       " id_perimetro INTEGER NULL, ordem INTEGER NOT NULL, lat NUMBER DEFAULT NULL, lng NUMBER DEFAULT NULL,"
                       " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_amostragem (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
                       " referencia TEXT DEFAULT NULL, id_campo INTEGER NULL, data_criacao TEXT DEFAULT NULL,"
                       " data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE tb_ponto_amostragem (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
                       " id_amostragem INTEGER NULL, ordem INTEGER NOT NULL, lat NUMBER DEFAULT NULL, lng NUMBER DEFAULT NULL,"
                       " coletado INTEGER DEFAULT 0, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
    };
    return statements;
}
