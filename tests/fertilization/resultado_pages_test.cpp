// The simplified result pages as a person sees them.

#include "common/platform_channels.h"
#include "common/start_flags.h"
#include "common/ui/formula_quimica_label.h"
#include "common/ui/nav.h"
#include "fertilization/ui/adubacao_form_destination.h"
#include "fertilization/ui/resultado_adubacao_blocks.h"
#include "fertilization/ui/resultado_adubacao_controller.h"
#include "fertilization/ui/resultado_adubacao_manutencao_page.h"
#include "fertilization/ui/resultado_calculo_correcao_page.h"
#include "kit/material_icon.h"
#include "kit/scaffold_app.h"
#include "kit/style.h"
#include "report/ui/report_preview_page.h"

#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Only the name is filled; the pages shown here display sources by name.
AduboSimplesApi fonte(const QString& nome)
{
    AduboSimplesApi a;
    a.nome = nome;
    return a;
}

TipoAdubacaoApi tipo(qint64 id, const QString& baseCode)
{
    TipoAdubacaoApi t;
    t.id = id;
    t.baseCode = baseCode;
    return t;
}

AdubacaoApi adubacaoCorrecao()
{
    AdubacaoApi a;
    a.id = 3;
    a.tipoAdubacao = tipo(1, u"CORRECAO"_s);
    GrupoTabelaInterpretacaoApi grupo;
    grupo.nome = u"Cerrado"_s;
    a.grupoTabelaInterpretacao = grupo;
    CulturaTabelaInterpretacaoApi tabela;
    CulturaApi soja;
    soja.nome = u"Soja"_s;
    tabela.cultura = soja;
    tabela.descricao = u"Sequeiro"_s;
    a.culturaTabelaInterpretacao = tabela;
    AnaliseApi analise;
    analise.fosforo = Nutriente(EnNutriente::fosforo, 8, Nutriente::kMgDm3);
    analise.potassio = Nutriente(EnNutriente::potassio, 0.1, Nutriente::kCmolc);
    analise.hidroAlumi = Nutriente(EnNutriente::outro, 3, Nutriente::kCmolc);
    analise.tipoSolo = u"3 - Textura média - 15% a 25% de argila"_s;
    a.analise = analise;
    a.desejadoP = 12;
    a.desejadoK = 80;
    a.p = 60;
    a.k = 45.5;
    a.aduboFonteP = fonte(u"Superfosfato simples"_s);
    a.qtdAduboFonteP = 333.33;
    a.aduboFonteK = fonte(u"Cloreto de potássio"_s);
    a.qtdAduboFonteK = 75.83;
    return a;
}

// A maintenance record at 3000 kg/ha: N 16 kg/t gives 48 kg/ha and P 4 g/kg gives 12 kg/ha, while
// K has a unit but no amount, so its row shows a dash.
AdubacaoApi adubacaoManutencao()
{
    AdubacaoApi a;
    a.id = 4;
    a.tipoAdubacao = tipo(2, u"MANUTENCAO"_s);
    CulturaExportacaoApi exp;
    CulturaApi soja;
    soja.nome = u"Soja"_s;
    exp.cultura = soja;
    exp.vN = 16;
    exp.uN = u"kg/t"_s;
    exp.vP = 4;
    exp.uP = u"g/kg"_s;
    exp.uK = u"kg/t"_s;
    a.culturaExportacao = exp;
    a.producaoEstimada = 3000;
    a.aduboFonteN = fonte(u"Ureia"_s);
    a.qtdAduboFonteN = 104.35;
    a.aduboFonteP = fonte(u"MAP"_s);
    a.qtdAduboFonteP = 25;
    a.aduboFonteK = fonte(u"KCl"_s);
    a.qtdAduboFonteK = 120;
    return a;
}

// Every text the page shows, in order.
QString textos(QWidget* page)
{
    // Only labels visible within the page and with text are kept, in findChildren order, joined by
    // " | " so that tests can look for a label and the one after it together, such as "Potássio |
    // –".
    QStringList all;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && !l->text().isEmpty())
            all << l->text();
    return all.join(u" | "_s);
}

class ResultadoPagesTest : public KitFixture {
protected:
    // Each test gets a fresh temporary database, opened before any page is pushed.
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }
    void TearDown() override
    {
        // Clears the form callback so that one registered by a test does not give later pages an
        // edit button.
        AdubacaoFormDestination::set({});
        KitFixture::TearDown();
    }
    template<typename P>
    P* push(P* page)
    {
        // The task from Nav::push is kept in the fixture, and events are pumped so the page is
        // built and laid out before its labels are read.
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }
    FakePlatform platform;
    TempDatabase temp;
    // Starts as an already finished task, so the member holds a task even before the first push.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(ResultadoPagesTest, CorrectionShowsDeficitsNeedsAndSources)
{
    auto* page = push(new ResultadoCalculoCorrecaoPage(adubacaoCorrecao()));
    const QString t = textos(page);
    for (const QString& s : {u"Adubação de correção"_s, u"Cerrado"_s, u"Soja - Sequeiro"_s, u"15% a 25% de argila"_s,
                             u"12,00 mg/dm³"_s, u"4,00 mg/dm³"_s, u"60,00 kg/ha"_s,
                             // K 0,1 cmolc is 39,1 mg/dm³; target 80
                             u"39,10 mg/dm³"_s, u"40,90 mg/dm³"_s, u"45,50 kg/ha"_s, u"Superfosfato simples"_s,
                             u"333,33 kg/ha"_s, u"75,83 kg/ha"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    // No form destination is registered, so the page must not offer editing.
    EXPECT_FALSE(page->findChild<QPushButton*>(u"editarAdubacao"_s)) << "no form registered";
    // Screenshots are saved only when a shots directory is configured; the second shot is taken
    // after switching the window to English.
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"resultado_correcao_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, u"resultado_correcao_en.png"_s);
    }
}

TEST_F(ResultadoPagesTest, NotCalculableOnBothPagesAndTargetsAbsent)
{
    struct Caso {
        const char* nome;
        bool correcao;
    };
    for (const Caso& c : {Caso{"correction", true}, Caso{"maintenance", false}}) {
        AdubacaoApi a = c.correcao ? adubacaoCorrecao() : adubacaoManutencao();
        a.aduboFonteN = fonte(u"Ureia"_s);
        // A dose of -1 marks a mix with no solution; together with the N dose of 0 it must make
        // the page show the not-calculable message and hide every dose, even the valid K of 120.
        a.qtdAduboFonteN = 0;
        a.qtdAduboFonteP = -1;
        a.qtdAduboFonteK = 120;
        // Without a P target the correction page shows "-" for the target and 0,00 for the
        // deficit.
        a.desejadoP.reset();
        ScaffoldApp* page = c.correcao ? static_cast<ScaffoldApp*>(push(new ResultadoCalculoCorrecaoPage(a)))
                                       : push(new ResultadoAdubacaoManutencaoPage(a));
        const QString t = textos(page);
        EXPECT_TRUE(t.contains(u"Mistura de adubos não calculável"_s)) << c.nome << t.toStdString();
        // Source names are checked only on the correction page, where they stay listed without
        // doses.
        for (const QString& nome : {u"- Ureia"_s, u"- Superfosfato simples"_s, u"- Cloreto de potássio"_s})
            if (c.correcao)
                EXPECT_TRUE(t.contains(nome)) << nome.toStdString();
        EXPECT_FALSE(t.contains(u"120"_s)) << c.nome << ": no dose shown\n" << t.toStdString();
        if (c.correcao) // no target: "-" and a deficit of 0
            EXPECT_TRUE(t.contains(u"- mg/dm³ | "_s) && t.contains(u"0,00 mg/dm³"_s)) << t.toStdString();
        // Each page is popped before the next one is pushed, so the labels read belong to one page
        // only.
        Nav::pop(page);
        pumpEvents(100);
    }
}

TEST_F(ResultadoPagesTest, MaintenanceExportAndItsReportPreview)
{
    // The share channel answers success at once, so report generation is never left waiting on the
    // platform.
    platform.setHandler(PlatformChannels::kShare, [](const engine::MethodCall&, engine::MethodResult r) { r.success(u"ok"_s); });
    auto* page = push(new ResultadoAdubacaoManutencaoPage(adubacaoManutencao()));
    const QString t = textos(page);
    for (const QString& s : {u"Adubação de manutenção"_s, u"3.000 kg/ha"_s, u"16 kg/t"_s, u"48 kg/ha"_s, u"4 g/kg"_s,
                             u"12 kg/ha"_s, u"Potássio | –"_s, u"Ureia"_s, u"104,35 kg/ha"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"resultado_manutencao_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, u"resultado_manutencao_en.png"_s);
    }
    page->findChild<QPushButton*>(u"gerarRelatorio"_s)->click();
    // The report preview may take long to build, so the wait allows up to 20 seconds.
    ASSERT_TRUE(waitUntil([&] {
        auto* preview = window->findChild<ReportPreviewPage*>();
        return preview && preview->isReady();
    }, 20000));
}

TEST_F(ResultadoPagesTest, EditShowsOnlyWhatTheFormSaved)
{
    // The form closes with a saved record on the first opening and without
    // one on the second.
    int aberturas = 0;
    // The callback stands in for the edit form: the first opening returns a record with K 90, and
    // the second closes without a record.
    AdubacaoFormDestination::set([&](const AdubacaoApi& recebida) {
        auto* form = new ScaffoldApp;
        // Post-increment makes only the first call save.
        const bool salvar = aberturas++ == 0;
        AdubacaoApi copia = recebida;
        // The form is the timer's context, so the pop runs only while the form still exists.
        QTimer::singleShot(50, form, [form, copia, salvar]() mutable {
            if (salvar) {
                copia.qtdAduboFonteK = 90;
                Nav::pop(form, copia);
            } else {
                Nav::pop(form);
            }
        });
        return form;
    });
    auto* page = push(new ResultadoAdubacaoManutencaoPage(adubacaoManutencao()));
    QPushButton* editar = page->findChild<QPushButton*>(u"editarAdubacao"_s);
    ASSERT_TRUE(editar);
    editar->click();
    // The controller must take the saved record, and the page must then show the new dose.
    ASSERT_TRUE(waitUntil([&] { return page->controller()->adubacao().qtdAduboFonteK == 90.0; }));
    pumpEvents(100);
    EXPECT_TRUE(textos(page).contains(u"90 kg/ha"_s));
    // A form closed without a record must leave the 90 in place.
    page->findChild<QPushButton*>(u"editarAdubacao"_s)->click();
    pumpEvents(400);
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(page->controller()->adubacao().qtdAduboFonteK, 90.0);
}

TEST_F(ResultadoPagesTest, ACardsTitleIsLargerThanItsText)
{
    // The application's font is set in pixels, as the theme sets it.
    const QFont antes = QApplication::font();
    // The font is set in pixels, so the card's title size must be derived without point sizes.
    QFont px = antes;
    px.setPixelSize(14);
    QApplication::setFont(px);
    // The second title goes through FormulaQuimicaLabel, the first through a plain QLabel.
    for (const QString& titulo : {u"Informações iniciais"_s, u"Adubação de Pinf(2)Oinf(5)"_s}) {
        SCOPED_TRACE(titulo.toStdString());
        LogCapture log;
        QVBoxLayout* conteudo = nullptr;
        std::unique_ptr<QWidget> card(
            ResultadoAdubacaoBlocks::card(titulo, MaterialIcon::info, Style::accent, &conteudo));
        QWidget* texto = ResultadoAdubacaoBlocks::texto(u"Soja"_s, false);
        conteudo->addWidget(texto);
        QWidget* cabeca = nullptr;
        // Whichever widget type carries the title is taken as the card's heading.
        for (QWidget* w : card->findChildren<QWidget*>()) {
            auto* l = qobject_cast<QLabel*>(w);
            auto* f = qobject_cast<FormulaQuimicaLabel*>(w);
            if ((l && l->text() == titulo) || (f && f->text() == titulo))
                cabeca = w;
        }
        ASSERT_TRUE(cabeca);
        EXPECT_TRUE(cabeca->font().bold());
        EXPECT_GT(QFontInfo(cabeca->font()).pixelSize(), QFontInfo(texto->font()).pixelSize());
        // Qt warns about point sizes when a size is derived from a font that has only a pixel
        // size; such a warning must not appear.
        EXPECT_FALSE(log.contains(u"Point size"_s)) << log.all().toStdString();
    }
    // Restores the application font for the tests that follow.
    QApplication::setFont(antes);
}
