// The whole catalogue, key by key, against the lists of which language holds which
// text, the Portuguese and English texts that are fixed word for word, and the
// parameters of every template.
#include "l10n/localizations.h"
#include "support/test_paths.h"

#include "l10n/app_localizations_calls.inc"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;
using Key = AppLocalizations::Key;

namespace {

// Resolves a data file under tests/l10n/data in the source tree, so the tests do not depend on the
// working directory.
QString dataPath(const char* name)
{
    return TestPaths::sourceDir() + QStringLiteral("/tests/l10n/data/") + QString::fromUtf8(name);
}

QStringList readLines(const char* name)
{
    QFile file(dataPath(name));
    // ADD_FAILURE records the failure and goes on, so a missing file yields an empty list and the
    // size checks of the caller also fail.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name;
    QStringList out;
    // Lines keep their blanks: a text may begin or end with one.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
    return out;
}

// Undoes the escapes used in the TSV data. A backslash before 'n' or 't' becomes a newline or tab,
// and a backslash before any other character yields that character, so "\\\\" gives one backslash.
QString unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is copied as is.
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            const QChar n = text.at(++i);
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Built once on first call. It maps each key's name to its Key for every index below kKeyCount, so
// data files can name keys as text.
const QHash<QString, Key>& keysByName()
{
    static const QHash<QString, Key> keys = [] {
        QHash<QString, Key> out;
        for (int i = 0; i < AppLocalizations::kKeyCount; ++i)
            out.insert(QString::fromLatin1(AppLocalizations::keyName(Key(i))), Key(i));
        return out;
    }();
    return keys;
}

// One catalogue per supported language, each owned by its own unique_ptr for the life of a test.
struct Catalogues {
    std::unique_ptr<AppLocalizations> pt = lookupAppLocalizations(QLocale(u"pt"_s));
    std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QLocale(u"en"_s));
    std::unique_ptr<AppLocalizations> es = lookupAppLocalizations(QLocale(u"es"_s));
    std::unique_ptr<AppLocalizations> ru = lookupAppLocalizations(QLocale(u"ru"_s));
    std::unique_ptr<AppLocalizations> hi = lookupAppLocalizations(QLocale(u"hi"_s));
    // The order here is the order in which the loops below visit the languages.
    QList<const AppLocalizations*> all() const { return {pt.get(), en.get(), es.get(), ru.get(), hi.get()}; }
};

// Compares UTF-16 code units against an inclusive range. Both blocks checked below lie in the
// Basic Multilingual Plane, so no surrogate pairs are involved.
bool hasScript(const QString& text, char16_t first, char16_t last)
{
    for (const QChar c : text)
        if (c.unicode() >= first && c.unicode() <= last)
            return true;
    return false;
}
bool hasCyrillic(const QString& text) { return hasScript(text, 0x0400, 0x04FF); }
bool hasDevanagari(const QString& text) { return hasScript(text, 0x0900, 0x097F); }

// Returns the names inside braces in order of appearance, keeping repeats: "{a} and {a}" gives [a,
// a]. A repeated placeholder therefore fails the sorted comparison against the declared
// parameters.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(u"\\{([A-Za-z0-9_]+)\\}"_s);
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

TEST(Catalogue, RussianAndHindiFollowTheCoverageLists)
{
    const QStringList ownList = readLines("ru_hi_own_keys.txt");
    const QStringList ptList = readLines("ru_hi_portuguese_keys.txt");
    // Fixed sizes catch lines lost or added by accident in either list.
    EXPECT_EQ(ownList.size(), 125);
    EXPECT_EQ(ptList.size(), 292);
    const QSet<QString> own(ownList.begin(), ownList.end());
    const QSet<QString> pt(ptList.begin(), ptList.end());
    // A key may not be listed both as translated and as carrying Portuguese.
    EXPECT_TRUE((own & pt).isEmpty());
    for (const QString& name : ownList + ptList)
        EXPECT_TRUE(keysByName().contains(name)) << "no key " << name.toStdString();

    const Catalogues c;
    for (int i = 0; i < AppLocalizations::kKeyCount; ++i) {
        const Key key = Key(i);
        const QString name = QString::fromLatin1(AppLocalizations::keyName(key));
        const QString ru = c.ru->text(key), hi = c.hi->text(key);
        const std::string where = name.toStdString();
        // Keys with their own translation must be in the right script for each language, mix
        // neither script into the other, and differ from both the Portuguese and English texts.
        if (own.contains(name)) {
            EXPECT_TRUE(hasCyrillic(ru)) << where << ": " << ru.toStdString();
            EXPECT_TRUE(hasDevanagari(hi)) << where << ": " << hi.toStdString();
            EXPECT_FALSE(hasDevanagari(ru) || hasCyrillic(hi)) << where;
            for (const QString& copy : {c.pt->text(key), c.en->text(key)}) {
                EXPECT_NE(ru, copy) << where;
                EXPECT_NE(hi, copy) << where;
            }
            continue;
        }
        // Any other key holds the same text in Russian and Hindi. That text is the Portuguese one
        // when listed in the Portuguese file, and otherwise English.
        EXPECT_EQ(ru, hi) << where;
        const QString expected = pt.contains(name) ? c.pt->text(key) : c.en->text(key);
        EXPECT_EQ(ru, expected) << where << (pt.contains(name) ? " carries the Portuguese text" : " carries the English text");
        EXPECT_FALSE(hasCyrillic(ru) || hasDevanagari(ru)) << where;
    }
}

TEST(Catalogue, FixedPortugueseAndEnglishTextsAreWordForWord)
{
    const Catalogues c;
    const QStringList lines = readLines("quoted_texts.tsv");
    // The first line is a header, so more than one line is needed for any row to be checked.
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines.mid(1)) {
        const QStringList cols = line.split(u'\t');
        // Exactly three columns: key name, Portuguese text, English text. Because the split is on
        // tabs, a tab inside a text must be written as \t.
        ASSERT_EQ(cols.size(), 3) << line.toStdString();
        const auto key = keysByName().find(cols[0]);
        ASSERT_NE(key, keysByName().end()) << cols[0].toStdString();
        EXPECT_EQ(c.pt->text(*key), unescape(cols[1])) << cols[0].toStdString();
        EXPECT_EQ(c.en->text(*key), unescape(cols[2])) << cols[0].toStdString();
    }
}

TEST(Catalogue, EveryParameterIsFilledOnceInEveryLanguage)
{
    const Catalogues c;
    int parameterised = 0;
    for (int i = 0; i < AppLocalizations::kKeyCount; ++i) {
        const Key key = Key(i);
        // keyParameters gives a comma-separated list. SkipEmptyParts turns an empty string into an
        // empty list, so keys without parameters are skipped.
        const QStringList params = QString::fromLatin1(AppLocalizations::keyParameters(key)).split(u',', Qt::SkipEmptyParts);
        if (params.isEmpty())
            continue;
        ++parameterised;
        QStringList values;
        for (const QString& p : params)
            values << u"⟦"_s + p.toUpper() + u"⟧"_s;
        for (const AppLocalizations* l : c.all()) {
            const std::string where = std::string(AppLocalizations::keyName(key)) + " in " + l->localeName().toStdString();
            const QString pattern = l->text(key);
            QStringList inTemplate = placeholders(pattern);
            inTemplate.sort();
            QStringList expected = params;
            expected.sort();
            // Sorting makes word order free per language while still requiring each declared
            // parameter to appear exactly once.
            EXPECT_EQ(inTemplate, expected) << where;

            // Calls the real typed member for this key through the dispatcher from
            // app_localizations_calls.inc, passing the markers in declaration order.
            const QString filled = callParameterisedMember(*l, key, values);
            QString byHand = pattern;
            for (qsizetype p = 0; p < params.size(); ++p) {
                EXPECT_EQ(filled.count(values[p]), 1) << where << " " << params[p].toStdString();
                byHand.replace(u'{' + params[p] + u'}', values[p]);
            }
            // The member must give exactly what plain placeholder replacement of the template
            // gives.
            EXPECT_EQ(filled, byHand) << where;
            // No braces of a known form may be left unfilled.
            EXPECT_TRUE(placeholders(filled).isEmpty()) << where;
        }
    }
    // A lower bound catches keyParameters returning empty lists for all keys.
    EXPECT_GE(parameterised, 48);
}

TEST(Catalogue, FormulaMarkupIsWellFormedEverywhere)
{
    // "inf(" and "sup(" always hold exactly one character and the closing parenthesis.
    static const QRegularExpression marker(u"(inf|sup)\\("_s);
    const Catalogues c;
    for (const AppLocalizations* l : c.all())
        for (int i = 0; i < AppLocalizations::kKeyCount; ++i) {
            const QString text = l->text(Key(i));
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                // capturedEnd is the index just past the opening parenthesis. In "Xinf(2)", for
                // example, '2' sits at that index and ')' must be the next character.
                const qsizetype at = it.next().capturedEnd();
                EXPECT_TRUE(at + 1 < text.size() && text.at(at + 1) == u')')
                    << AppLocalizations::keyName(Key(i)) << " in " << l->localeName().toStdString();
            }
        }
}

TEST(Catalogue, WorkedExamples)
{
    const Catalogues c;
    struct Case {
        const AppLocalizations* l;
        std::function<QString(const AppLocalizations&)> text;
        QString expected;
    };
    // Each case picks a language, calls one member and gives its exact expected text. Empty
    // QString arguments leave empty gaps, as in "Versão +".
    const Case cases[] = {
        {c.pt.get(), [](auto& l) { return l.relatorioCalibracaoRodapePagina(u"2"_s, u"5"_s); }, u"Página 2 de 5"_s},
        {c.en.get(), [](auto& l) { return l.relatorioCalibracaoRodapePagina(u"2"_s, u"5"_s); }, u"Page 2 of 5"_s},
        {c.pt.get(), [](auto& l) { return l.campoAnalisesTitulo(QString()); }, u"Análises de Solo\n"_s},
        {c.pt.get(), [](auto& l) { return l.modalNenhumItemCadastrado(u"Culturas"_s); }, u"Nenhum \"Culturas\" cadastrado!"_s},
        {c.en.get(), [](auto& l) { return l.sobreMensagemWhatsApp(u"1.0.2"_s, u"2"_s); },
         u"Hello, I came here from the Glebora app.\nVersion 1.0.2+2"_s},
        {c.pt.get(), [](auto& l) { return l.sobreMensagemWhatsApp(QString(), QString()); },
         u"Olá, cheguei aqui a partir do aplicativo Glebora.\nVersão +"_s},
        {c.en.get(), [](auto& l) { return l.adubacaoResultadoValorSecundario(u"12"_s); }, u" | 12"_s},
        {c.pt.get(), [](auto& l) { return l.paraVelocidade(u"7,2"_s); }, u"Para a velocidade de 7,2 km/h, faixa de aplicação de "_s},
        {c.pt.get(), [](auto& l) { return l.drawerContatoMensagemDuvida(u"1.0.2"_s, u"2"_s, u"Glebora"_s, u"Desktop"_s); },
         u"Olá, estou com uma dúvida sobre como utilizar o aplicativo Glebora.\nVersão: 1.0.2+2 (Glebora) Desktop"_s},
        // Russian and Hindi without a translation of their own.
        {c.ru.get(), [](auto& l) { return l.confirmarExclusao(); }, u"Confirmar exclusão"_s},
        {c.hi.get(), [](auto& l) { return l.confirmarExclusao(); }, u"Confirmar exclusão"_s},
        {c.ru.get(), [](auto& l) { return l.salvar(); }, u"Save"_s},
        {c.hi.get(), [](auto& l) { return l.salvar(); }, u"Save"_s},
        {c.ru.get(), [](auto& l) { return l.homeCardAnalises(); }, u"Анализы почвы"_s},
        {c.hi.get(), [](auto& l) { return l.homeCardAnalises(); }, u"मिट्टी का विश्लेषण"_s},
        {c.hi.get(), [](auto& l) { return l.homeCardCalculoCalagem(); }, u"Liming calculation"_s},
        {c.ru.get(), [](auto& l) { return l.homeDesktopSidebarFormulacoesNPK(); }, u"Formulations - NPK"_s},
        {c.ru.get(), [](auto& l) { return l.homeDesktopSidebarBackup(); }, u"Backup"_s},
        {c.ru.get(), [](auto& l) { return l.backupExportadoSucesso(); }, u"Backup exportado com sucesso!"_s},
        {c.ru.get(), [](auto& l) { return l.loginEmailNaoInformado(); }, u"Email not informed"_s},
        {c.ru.get(), [](auto& l) { return l.excluir(); }, u"Excluir"_s},
        {c.ru.get(), [](auto& l) { return l.botaoExcluir(); }, u"Delete"_s},
        {c.ru.get(), [](auto& l) { return l.registerErroSenhaNaoInformada(); }, u"Password not informed"_s},
        {c.hi.get(), [](auto& l) { return l.backupSenhaNaoInformada(); }, u"Senha não informada."_s},
        // Texts that look alike but differ.
        {c.pt.get(), [](auto& l) { return l.registerErroSenhaNaoInformada(); }, u"Senha não informada"_s},
        {c.pt.get(), [](auto& l) { return l.backupSenhaNaoInformada(); }, u"Senha não informada."_s},
        {c.es.get(), [](auto& l) { return l.loginEmailNaoInformado(); }, u"Correo electrónico no informado"_s},
        {c.es.get(), [](auto& l) { return l.registerErroEmailNaoInformado(); }, u"Correo no informado"_s},
        {c.es.get(), [](auto& l) { return l.loginEmailInvalido(); }, u"Correo electrónico inválido"_s},
        {c.es.get(), [](auto& l) { return l.registerErroEmailInvalido(); }, u"Correo inválido"_s},
        {c.es.get(), [](auto& l) { return l.excluir(); }, u"Eliminar"_s},
        {c.es.get(), [](auto& l) { return l.botaoExcluir(); }, u"Eliminar"_s},
        {c.es.get(), [](auto& l) { return l.registerSucessoUsuarioRegistrado(); }, u"Usuario registrado con éxito"_s},
        {c.pt.get(), [](auto& l) { return l.registerSucessoUsuarioRegistrado(); }, u"Usuário registrado com sucesso!"_s},
        // Portuguese texts that are English words; Spanish has its own.
        {c.pt.get(), [](auto& l) { return l.calibracaoHistoricoTitulo(); }, u"My Calibrations"_s},
        {c.pt.get(), [](auto& l) { return l.calibracaoHistoricoCardUltimaAlteracao(u"05/03/2024"_s); }, u"Last change: 05/03/2024"_s},
        {c.pt.get(), [](auto& l) { return l.selectTituloReposicaoNutrientesCulturas(); }, u"Reposição de nutrientes\nCulturas"_s},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.text(*k.l), k.expected) << k.l->localeName().toStdString() << ": " << k.expected.toStdString();

    // Spanish has its own texts where Portuguese uses English words.
    EXPECT_NE(c.es->calibracaoHistoricoTitulo(), c.pt->calibracaoHistoricoTitulo());
    EXPECT_NE(c.es->homeDesktopSidebarFormulacoesNPK(), c.pt->homeDesktopSidebarFormulacoesNPK());
    // The extractor errors: Spanish opens with "¡Error!" and ends with a full stop.
    for (const QString& es : {c.es->novaAdubacaoErroExtratorFosforo(), c.es->novaAdubacaoErroExtratorPotassio()}) {
        EXPECT_TRUE(es.startsWith(u"¡Error!\n"_s)) << es.toStdString();
        EXPECT_TRUE(es.endsWith(u'.')) << es.toStdString();
    }
    EXPECT_EQ(c.pt->novaAdubacaoErroExtratorFosforo(),
              u"Erro!\nOs extratores de fósforo da análise de solo é diferente do extrator de fósforo da tabela de interpretação!"_s);
    // Russian carries the Portuguese text of this error unchanged.
    EXPECT_EQ(c.ru->novaAdubacaoErroExtratorFosforo(), c.pt->novaAdubacaoErroExtratorFosforo());
}

TEST(Catalogue, TheDevelopersNameIsASetting)
{
    const Catalogues c;
    // With the variable unset, every language returns the same non-empty fallback.
    qunsetenv("GLEBORA_DEVELOPER_NAME");
    const QString fallback = c.pt->sobreNomeDesenvolvedor();
    EXPECT_FALSE(fallback.isEmpty());
    for (const AppLocalizations* l : c.all())
        EXPECT_EQ(l->sobreNomeDesenvolvedor(), fallback);
    // The environment value wins in all languages, with no translation.
    qputenv("GLEBORA_DEVELOPER_NAME", "Ana Souza");
    for (const AppLocalizations* l : c.all())
        EXPECT_EQ(l->sobreNomeDesenvolvedor(), u"Ana Souza"_s);
    // Unset again so the value does not leak into later tests in the same process.
    qunsetenv("GLEBORA_DEVELOPER_NAME");
}
