#pragma once

#include <QString>

// Display names of the rows the database seeds, chosen by base code in the
// interface language: Portuguese for "pt", Spanish for "es", English for
// every other language. Any other row shows its stored text (the empty text
// when it has none). The language is looked up on every call.
class DefaultDataI18nHelper {
public:
    static QString proprietarioNome(const QString& baseCode, const QString& stored);
    static QString proprietarioCidade(const QString& baseCode, const QString& stored);
    static QString propriedadeNome(const QString& baseCode, const QString& stored);
    static QString propriedadeCidade(const QString& baseCode, const QString& stored);
    static QString solicitanteNome(const QString& baseCode, const QString& stored);
    static QString solicitanteFuncao(const QString& baseCode, const QString& stored);
    static QString solicitanteRegistro(const QString& baseCode, const QString& stored);
    static QString campoNome(const QString& baseCode, const QString& stored);
    static QString culturaNome(const QString& baseCode, const QString& stored);
    static QString aduboSimplesNome(const QString& baseCode, const QString& stored);

    // The language the names are chosen for.
    static QString lang();
    static QString pick(const char* en, const char* es, const char* pt);
};
