#pragma once

// A window with a page stack over a database of its own, holding three limes
// (calcitic, dolomitic, magnesian), a potassium source and one analysis: what
// the liming screens need around them.

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "db/sql_service.h"
#include "common/en_tipo_solo.h"
#include "farm/analise_repository.h"
#include "kit/snack_bar_app.h"
#include "liming/calagem_repository.h"
#include "liming/ui/calagem_navegacao.h"

#include "kit/kit_fixture.h"
#include "support/record_lists.h"
#include "support/fake_platform.h"
#include "support/temp_database.h"

#include <QLabel>

using namespace Qt::StringLiterals;

class LimingPagesFixture : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
        CalagemNavegacao::setEsperaMs(0);
        // Home is a plain page here; the history goes on top of it.
        CalagemNavegacao::setHome([] {
            auto* home = new QWidget;
            home->setObjectName(u"home"_s);
            return home;
        });
        calcitico = lime(u"Calcítico"_s, u"CALCARIO_CALCITICO"_s, 48, 3, 80);
        dolomitico = lime(u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s, 30, 18, 100);
        magnesiano = lime(u"Magnesiano"_s, u"CALCARIO_MAGNESIANO"_s, 38, 9, 100);
        AduboSimplesApi kcl;
        kcl.uuid = u"00000000-0000-4000-8000-00000000000a"_s;
        kcl.nome = u"Cloreto de potássio"_s;
        kcl.teorN = 0;
        kcl.teorP = 0;
        kcl.teorK = 60;
        TipoAduboApi mineral;
        mineral.id = 2;
        kcl.tipoAdubo = mineral;
        EXPECT_TRUE(AduboSimplesRepository().insertApi(kcl));
        potassio = kcl;
        analise = novaAnalise(u"00000000-0000-4000-8000-0000000000a1"_s);
    }
    void TearDown() override
    {
        CalagemNavegacao::setHome({});
        CalagemNavegacao::setEsperaMs(1000);
        KitFixture::TearDown();
    }

    static CalcarioApi lime(const QString& tipo, const QString& baseCode, double cao, double mgo, double prnt)
    {
        CalcarioApi c;
        c.uuid = u"00000000-0000-4000-8000-"_s + QString::number(qHash(baseCode), 16).rightJustified(12, u'0').right(12);
        c.tipo = tipo;
        c.baseCode = baseCode;
        c.cao = cao;
        c.mgo = mgo;
        c.prnt = prnt;
        EXPECT_TRUE(CalcarioRepository().insertApi(c));
        return c;
    }

    static AnaliseApi novaAnalise(const QString& uuid)
    {
        AnaliseApi a;
        a.uuid = uuid;
        a.pH = 5.9;
        a.hidroAlumi = Nutriente(EnNutriente::outro, 4.0, Nutriente::kCmolc);
        a.aluminio = Nutriente(EnNutriente::aluminio, 0.6, Nutriente::kCmolc);
        a.calcio = Nutriente(EnNutriente::calcio, 2.0, Nutriente::kCmolc);
        a.magnesio = Nutriente(EnNutriente::magnesio, 0.5, Nutriente::kCmolc);
        a.potassio = Nutriente(EnNutriente::potassio, 0.15, Nutriente::kCmolc);
        a.area = 3;
        a.teorArgila = 40;
        a.mo = 2.5;
        a.tipoSolo = EnTipoSoloOps::textoArmazenado(EnTipoSoloOps::all()[3].member);
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return a;
    }

    // Opens the page on the window's stack.
    template<typename P>
    P* push(P* page)
    {
        // The top page: a save replaces the whole stack, the first page too.
        QWidget* topo = nav->top() ? nav->top() : root;
        pushed = Nav::push(topo, page);
        pumpEvents(50);
        return page;
    }

    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    std::optional<Status> snackStatus() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? std::optional<Status>(m->status()) : std::nullopt;
    }
    void clearSnack() const { SnackBarApp::hideCurrent(window); }

    // Every text the widget shows, in order: its labels, then its lists' cards.
    static QString textos(QWidget* page)
    {
        QStringList all;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisibleTo(page) && !l->text().isEmpty())
                all << l->text();
        all << recordListTexts(page);
        return all.join(u" | "_s);
    }

    // The names of the pages on the stack, bottom first.
    QStringList pilha() const
    {
        QStringList names;
        for (QWidget* p : nav->pages())
            names << (p ? p->objectName() : QString());
        return names;
    }

    FakePlatform platform;
    TempDatabase temp;
    CalcarioApi calcitico, dolomitico, magnesiano;
    AduboSimplesApi potassio;
    AnaliseApi analise;
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};
