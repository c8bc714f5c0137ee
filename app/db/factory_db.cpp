#include "db/factory_db.h"

namespace FactoryDB {

const QStringList& createTables()
{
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

const QStringList& defaultValues()
{
    static const QStringList statements{};
    return statements;
}

} // namespace FactoryDB
