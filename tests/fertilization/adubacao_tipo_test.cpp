// The ways into a new fertilization: the kind chooser and the method dialog.

#include "common/async.h"
#include "common/ui/nav.h"
#include "fertilization/ui/adubacao_tipo_page.h"
#include "fertilization/ui/button_tipo_adubacao.h"
#include "fertilization/ui/modal_select_metodo_adubacao.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "common/app_locale.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary database on top of the kit window from KitFixture.
class AdubacaoTipoTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }
    void TearDown() override
    {
        // Clears the locale override so that later tests see the real system locale again.
        AppLocale::setSystemLocaleForTests(std::nullopt);
        KitFixture::TearDown();
    }
    FakePlatform platform;
    TempDatabase temp;
    // Starts as an already finished task, so the member is valid before a test stores the task
    // returned by Nav::push.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

// Hidden buttons are left out, so a kind that the locale hides counts as absent.
QStringList linhas(QWidget* page)
{
    QStringList nomes;
    for (ButtonTipoAdubacao* b : page->findChildren<ButtonTipoAdubacao*>())
        if (!b->isHidden())
            nomes.append(b->objectName());
    return nomes;
}

} // namespace

// The table kind shows for pt-BR and for a bare "pt" with no country. It is hidden for en-US and
// pt-PT. The advanced and pasture kinds show in every case.
TEST_F(AdubacaoTipoTest, TableKindOnlyUnderTheBrazilianLocaleRule)
{
    const struct {
        AppLocale::SystemLocale locale;
        bool tabela;
    } casos[] = {
        {{{u"pt-BR"_s}, u"BR"_s}, true},
        {{{u"pt"_s}, QString()}, true},
        {{{u"en-US"_s}, u"US"_s}, false},
        {{{u"pt-PT"_s}, u"PT"_s}, false},
    };
    for (const auto& caso : casos) {
        AppLocale::setSystemLocaleForTests(caso.locale);
        // A new page is built for each case after the locale is set, and deleted at the end of the
        // iteration.
        auto* page = new AdubacaoTipoPage;
        const QStringList nomes = linhas(page);
        EXPECT_EQ(nomes.contains(u"adubacaoTipoTabelada"_s), caso.tabela) << caso.locale.languages.join(u","_s).toStdString();
        EXPECT_TRUE(nomes.contains(u"adubacaoTipoAvancada"_s));
        EXPECT_TRUE(nomes.contains(u"adubacaoTipoPastagemAcre"_s));
        delete page;
    }
}

// Picking pasture pushes its form above the chooser. Popping the form leaves only root at depth 1,
// so the chooser closed along with it.
TEST_F(AdubacaoTipoTest, ChooserClosesAfterItsForm)
{
    AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{{u"pt-BR"_s}, u"BR"_s});
    auto* chooser = new AdubacaoTipoPage;
    pushed = Nav::push(root, chooser);
    pumpEvents(150);
    // Screenshots are taken only when a shots directory is set. The language switches to English
    // and back to Portuguese so the rest of the test runs in Portuguese.
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"adubacao_tipo_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, u"adubacao_tipo_en.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        pumpEvents(50);
    }
    auto* pasto = chooser->findChild<ButtonTipoAdubacao*>(u"adubacaoTipoPastagemAcre"_s);
    ASSERT_TRUE(pasto);
    pasto->click();
    pumpEvents(150);
    auto* form = qobject_cast<NovaAdubacaoPastagemAcrePage*>(nav->top());
    ASSERT_TRUE(form);
    Nav::pop(form);
    pumpEvents(300);
    EXPECT_EQ(nav->top(), root);
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(AdubacaoTipoTest, MethodDialogAnswersTheTappedMemberOrNothing)
{
    // Each of the three method buttons must resolve the dialog with that button's own name.
    for (const char* nome : {"tabela", "avancada", "manual"}) {
        std::optional<QString> resposta;
        bool terminou = false;
        // The coroutine writes the answer and a done flag through pointers to this iteration's
        // locals. Because terminou is checked before the iteration ends, the awaited dialog has
        // finished by the time the answer is read.
        Async::start([](QWidget* ctx, std::optional<QString>* r, bool* fim) -> QCoro::Task<> {
            QCoro::Task<std::optional<QString>> dialogo = modalSelectMetodoAdubacaoNome(ctx);
            *r = co_await dialogo;
            *fim = true;
        }(root, &resposta, &terminou));
        QDialog* dialog = openDialog<QDialog>();
        ASSERT_TRUE(dialog);
        if (!shotsDir().isEmpty() && QString::fromLatin1(nome) == u"tabela"_s) {
            pumpEvents(150);
            saveShot(dialog, u"metodo_adubacao_pt.png"_s);
        }
        auto* linha = dialog->findChild<QPushButton*>(u"metodoAdubacao_"_s + QString::fromLatin1(nome));
        ASSERT_TRUE(linha);
        linha->click();
        pumpEvents(50);
        ASSERT_TRUE(terminou);
        EXPECT_EQ(resposta, QString::fromLatin1(nome));
    }
    // The answer starts out non-empty, so a cancelled dialog must actively set it to nullopt for
    // the final check to pass.
    std::optional<QString> resposta = u"x"_s;
    bool terminou = false;
    Async::start([](QWidget* ctx, std::optional<QString>* r, bool* fim) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> dialogo = modalSelectMetodoAdubacaoNome(ctx);
        *r = co_await dialogo;
        *fim = true;
    }(root, &resposta, &terminou));
    QDialog* dialog = openDialog<QDialog>();
    ASSERT_TRUE(dialog);
    // Rejecting the dialog without tapping a row must resolve it with no value.
    dialog->reject();
    pumpEvents(50);
    ASSERT_TRUE(terminou);
    EXPECT_FALSE(resposta);
}
