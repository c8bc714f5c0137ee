/*
 * Tests how a locale picks its catalogue and how catalogues are reached at run time. Only the
 * language part of a locale counts, and unsupported locales are refused with an AppError that
 * names them. The global t() throws StateError until a catalogue is installed on a root object
 * through LocalizationScope. AppLocalizations::of finds that catalogue only from objects under the
 * root. Other tests check that parameters are inserted verbatim and that no key is empty in any of
 * the five languages.
 */
#include "common/app_error.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Localizations, LanguageAloneChoosesTheClass)
{
    // The region is ignored: pt_PT and pt_BR both give pt, and en_BR gives en.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "pt"}, {"pt_PT", "pt"}, {"es_MX", "es"}, {"en_BR", "en"}, {"hi_IN", "hi"}, {"ru_RU", "ru"}, {"en", "en"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(lookupAppLocalizations(QLocale(QString::fromLatin1(locale)))->localeName(), QString::fromLatin1(name)) << locale;
}

TEST(Localizations, UnsupportedLanguageIsRefusedWithItsName)
{
    EXPECT_FALSE(isSupportedLocale(QLocale(u"de_DE"_s)));
    EXPECT_FALSE(isSupportedLocale(QLocale(u"iw"_s)));
    EXPECT_TRUE(isSupportedLocale(QLocale(u"pt_BR"_s)));
    try {
        lookupAppLocalizations(QLocale(u"de_DE"_s));
        // Reached only if the lookup did not throw.
        FAIL() << "no error";
    } catch (const AppError& e) {
        // Only the start of the message is fixed, so it may go on with more detail.
        EXPECT_TRUE(e.message().startsWith(u"AppLocalizations.delegate failed to load unsupported locale \"de_DE\"."_s))
            << e.message().toStdString();
    }
}

TEST(Localizations, TBeforeTheRootExistsIsAStateError)
{
    // Clears any catalogue installed earlier in the same process so that t() has nothing to
    // return.
    LocalizationScope::instance().clear();
    try {
        t();
        FAIL() << "no error";
    } catch (const StateError& e) {
        EXPECT_EQ(e.message(), u"Localizations context is not available yet."_s);
    }
}

TEST(Localizations, OfFindsTheCatalogueOnlyInsideTheRoot)
{
    QObject root;
    QObject child(&root);
    QObject outside;
    std::shared_ptr<const AppLocalizations> catalogue = lookupAppLocalizations(QLocale(u"en"_s));
    LocalizationScope::instance().install(&root, catalogue);
    // The child resolves through its parent root; an unrelated object gets nullptr.
    EXPECT_EQ(AppLocalizations::of(&child), catalogue.get());
    EXPECT_EQ(AppLocalizations::of(&outside), nullptr);
    EXPECT_EQ(&t(), catalogue.get());
    // Cleared so later tests start with no installed catalogue.
    LocalizationScope::instance().clear();
}

TEST(Localizations, ParametersAreInsertedVerbatim)
{
    const auto pt = lookupAppLocalizations(QLocale(u"pt"_s));
    const auto en = lookupAppLocalizations(QLocale(u"en"_s));
    EXPECT_EQ(pt->relatorioCalibracaoRodapePagina(u"2"_s, u"5"_s), u"Página 2 de 5"_s);
    EXPECT_EQ(en->relatorioCalibracaoRodapePagina(u"2"_s, u"5"_s), u"Page 2 of 5"_s);
    EXPECT_EQ(pt->campoAnalisesTitulo(QString()), u"Análises de Solo\n"_s);
    EXPECT_EQ(pt->modalNenhumItemCadastrado(u"Culturas"_s), u"Nenhum \"Culturas\" cadastrado!"_s);
    EXPECT_EQ(en->sobreMensagemWhatsApp(u"1.0.2"_s, u"2"_s), u"Hello, I came here from the Glebora app.\nVersion 1.0.2+2"_s);
    // A value that looks like a placeholder is not filled again.
    EXPECT_EQ(en->relatorioLinhaCampo(u"{campo}"_s), u"Field: {campo}"_s);
}

TEST(Localizations, EveryKeyHasATextInEveryLanguage)
{
    for (const char* code : {"en", "es", "hi", "pt", "ru"}) {
        const auto catalogue = lookupAppLocalizations(QLocale(QString::fromLatin1(code)));
        for (int i = 0; i < AppLocalizations::kKeyCount; ++i) {
            const auto key = AppLocalizations::Key(i);
            // An empty text counts as missing, whatever the language.
            EXPECT_FALSE(catalogue->text(key).isEmpty()) << code << " " << AppLocalizations::keyName(key);
        }
    }
}
