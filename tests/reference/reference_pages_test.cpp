// The sanitary-void and vegetable pages in a window; with GLEBORA_SHOTS_DIR
// set, their pictures in Portuguese and English at 1000 x 700.
#include "common/async.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "kit/input_item.h"
#include "l10n/localizations.h"
#include "reference/epoca_plantio_hortalica.h"
#include "reference/ui/calendario_vazio_sanitario_widget.h"
#include "reference/ui/hortalica_page.h"
#include "reference/ui/hortalicas_page.h"
#include "reference/ui/vazio_sanitario_page.h"
#include "reference/ui/vazio_sanitario_controller.h"

#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/test_locale.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two states; Paraná lists Curitiba and Londrina, which the calendar test chooses from.
const char* const kEstados = R"({"estados": [
  {"sigla": "PR", "nome": "Paraná", "cidades": ["Curitiba", "Londrina"]},
  {"sigla": "MT", "nome": "Mato Grosso", "cidades": ["Sorriso"]}]})";
// Only this year's file carries periods: Curitiba is in Região 1, 2025-06-01 to 2025-09-15, shown
// in Portuguese as "1 de junho  até  15 de setembro".
const char* const k2026 = R"([
  {"estado": "Paraná", "regioes": [
    {"regiao": "Região 1", "start": "2025-06-01", "end": "2025-09-15", "cidades": ["Curitiba"]},
    {"regiao": "Região 2", "start": "2025-07-01", "end": "2025-10-10", "cidades": ["Londrina"]}]}])";

class ReferencePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new QWidget;
        // The size the saved pictures are taken at.
        window->resize(1000, 700);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The root page is the navigator's first page, so each pushed page can be popped back to
        // it.
        nav = new Navigator(window);
        layout->addWidget(nav);
        auto* root = new QWidget;
        nav->setFirstPage(root);
        window->show();
        (void)QTest::qWaitForWindowExposed(window, TestWaits::deadlineMs(5000));
    }
    void TearDown() override
    {
        // Deletes the window with the navigator and its pages, then pumps events before the next
        // test.
        delete window;
        pumpEvents(10);
    }
    void open(QWidget* page)
    {
        Async::start(Nav::push(nav->top(), page));
        // Past the page change's fade, so a picture shows the page itself.
        pumpEvents(400);
    }
    static VazioSanitarioController* fixtureController()
    {
        // Answers assets by name suffix; any other asset gets an empty list, so documents other
        // than the -2026 one carry no periods.
        return new VazioSanitarioController(nullptr, [](const QString& asset) -> std::optional<QByteArray> {
            if (asset.endsWith(u"estados-cidades.json"_s))
                return QByteArray(kEstados);
            if (asset.endsWith(u"-2026.json"_s))
                return QByteArray(k2026);
            return QByteArray("[]");
        });
    }

    QWidget* window = nullptr;
    Navigator* nav = nullptr;
    TestLocale locale;
};

} // namespace

TEST_F(ReferencePages, APeriodWithItsCalendar)
{
    // Each language builds a fresh controller and page, so nothing from the previous language
    // carries over.
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        VazioSanitarioController* c = fixtureController();
        auto* page = new VazioSanitarioPage(c);
        open(page);
        // Stops the test if loading has not finished after the 400 ms spent opening the page.
        ASSERT_FALSE(c->carregando);
        EXPECT_EQ(page->findChildren<InputItem*>().size(), 2); // document and state
        // State, then city, then the search: Curitiba resolves to Região 1 of the fixture.
        c->escolherEstado(u"Paraná"_s);
        c->escolherCidade(u"Curitiba"_s);
        c->localizaVazio();
        pumpEvents(300);
        auto* calendar = page->findChild<CalendarioVazioSanitarioWidget*>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->anchors().size(), 4);
        auto* line = page->findChild<QLabel*>(u"vazioSanitarioLinhaPeriodo"_s);
        ASSERT_TRUE(line);
        // Only the Portuguese text is pinned; the English page is checked through its picture
        // alone.
        if (language == u"pt"_s)
            EXPECT_EQ(line->text(), u"1 de junho  até  15 de setembro"_s);
        saveShot(window, u"vazio_sanitario_"_s + language + u".png"_s);
        // Popping returns to the root so the next language opens on an empty stack.
        Nav::pop(page);
        pumpEvents(20);
    }
}

TEST_F(ReferencePages, TheShippedDocumentsSayOnThePageThatTheirPeriodsAreNotIncluded)
{
    // The application's own files: before any search the page names every
    // ordinance whose periods it does not carry.
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        // Without a controller the page reads the application's own files.
        auto* page = new VazioSanitarioPage;
        open(page);
        pumpEvents(50);
        auto* aviso = page->findChild<QFrame*>(u"vazioSanitarioSemPeriodos"_s);
        ASSERT_TRUE(aviso);
        EXPECT_TRUE(aviso->isVisible());
        auto* texto = page->findChild<QLabel*>(u"vazioSanitarioSemPeriodosTexto"_s);
        ASSERT_TRUE(texto);
        EXPECT_EQ(texto->text(), t().vazioSanitarioSemPeriodosAviso());
        QStringList portarias;
        for (QLabel* l : page->findChildren<QLabel*>(u"vazioSanitarioPortariaConsultar"_s))
            portarias.append(l->text());
        // The shipped files hold three ordinances without periods, listed in this order.
        ASSERT_EQ(portarias.size(), 3);
        EXPECT_TRUE(portarias[0].contains(u"Nº 892, DE 18 DE SETEMBRO DE 2023"_s));
        EXPECT_TRUE(portarias[2].contains(u"Nº 1.271, DE 30 DE ABRIL DE 2025"_s));
        EXPECT_TRUE(portarias[2].contains(u"Publicado em: 05/05/2025"_s));
        saveShot(window, u"vazio_sanitario_sem_periodos_"_s + language + u".png"_s);
        Nav::pop(page);
        pumpEvents(20);
    }

    // A document with periods is not named.
    VazioSanitarioController* c = fixtureController();
    auto* page = new VazioSanitarioPage(c);
    open(page);
    QStringList titulos;
    for (const DocumentoVazioSanitario& d : c->semPeriodos)
        titulos.append(d.titulo);
    // The fixture gives the 2026 file periods and every other asset "[]", so only the two earlier
    // ordinances lack periods.
    EXPECT_EQ(titulos, (QStringList{u"Portaria 2023/2024"_s, u"Portaria 2024/2025"_s}));
    EXPECT_EQ(page->findChildren<QLabel*>(u"vazioSanitarioPortariaConsultar"_s).size(), 2);
}

TEST_F(ReferencePages, VegetableListAndSheet)
{
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        auto* list = new HortalicasPage;
        open(list);
        // The vegetable list shows 48 entries from the shipped table.
        ASSERT_EQ(list->list()->count(), 48);
        saveShot(window, u"hortalicas_"_s + language + u".png"_s);
        const QList<EpocaPlantioHortalica> all = EpocaPlantioHortalica::getTabelas();
        // The sheet for the first table entry; its period text is expected unchanged in both
        // languages, while the spacing follows the locale's decimal separator.
        auto* sheet = new HortalicaPage(all[0]);
        open(sheet);
        QStringList values;
        for (QLabel* l : sheet->findChildren<QLabel*>(u"cardInfoValor"_s))
            values.append(l->text());
        EXPECT_TRUE(values.contains(u"Outubro a Fevereiro"_s));
        EXPECT_TRUE(values.contains(language == u"pt"_s ? u"2,50 m"_s : u"2.50 m"_s));
        saveShot(window, u"hortalica_"_s + language + u".png"_s);
        // Pops in reverse push order: the sheet, then the list.
        Nav::pop(sheet);
        pumpEvents(20);
        Nav::pop(list);
        pumpEvents(20);
    }
}
