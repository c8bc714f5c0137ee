// The system's text size reaches every page: at the largest scale (1.4)
// every text a page shows is drawn larger than at 1.0, lists and result
// cards included.

#include "calibration/calibracao_repository.h"
#include "common/destination.h"
#include "common/text_scale.h"
#include "common/ui/destinations.h"
#include "liming/calagem_repository.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/smp_controller.h"
#include "liming/ui/smp_page.h"
#include "shell/ui/feature_destinations.h"

#include "liming/liming_pages_fixture.h"
#include "support/shots.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// text is cut to 50 characters and serves as the key that matches a widget across scales. px is
// the drawn font size in pixels.
struct Shown {
    QString text;
    int px = 0;
};

// Every text the page shows, with its drawn size, in the order of the widgets.
QList<Shown> shownTexts(QWidget* page)
{
    QList<Shown> out;
    // Widgets at any depth are checked in findChildren order, whether or not the page itself is
    // shown yet.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (text.trimmed().isEmpty())
            continue;
        // Polishing applies the style before the font is read. Without it, the size could be the
        // font from before the scale.
        w->ensurePolished();
        out.append({text.left(50), QFontInfo(w->font()).pixelSize()});
    }
    return out;
}

class TextScaleTest : public LimingPagesFixture {
protected:
    void TearDown() override
    {
        TextScale::setCurrent(1.0);
        Destinations::clear();
        LimingPagesFixture::TearDown();
    }

    // The scale must be set before make() so the page is built at it. A null page gives an empty
    // list. After the long pump and the ready hook, the page is popped so the next call starts
    // from the same stack.
    QList<Shown> shownAt(double scale, const std::function<QWidget*()>& make, const std::function<void(QWidget*)>& ready)
    {
        TextScale::setCurrent(scale);
        QWidget* page = make();
        if (!page)
            return {};
        push(page);
        pumpEvents(400);
        if (ready)
            ready(page);
        pumpEvents(50);
        const QList<Shown> texts = shownTexts(page);
        if (scale > 1.0 && !shotsDir().isEmpty() && !page->objectName().isEmpty())
            saveShot(window, u"scale14_"_s + page->objectName() + u".png"_s);
        Nav::pop(page);
        pumpEvents(50);
        return texts;
    }

    // A stored liming, so a history shows its card.
    void storeCalagem()
    {
        Calagem c;
        c.tipo = EnumMetodoCalagem::SMP;
        c.analise = analise;
        c.phFinal = 6.0;
        // The limestone amount of 4625 is only there so a stored liming exists for the history
        // card.
        c.preencherCalcario(calcitico, 4625);
        CalagemRepository().insert(c);
    }

    // The texts of the page that do not grow with the scale.
    QStringList notGrowing(const std::function<QWidget*()>& make, const std::function<void(QWidget*)>& ready = {})
    {
        // Each page is built twice, at 1.0 and then at 1.4. Each text at 1.0 is matched to the
        // first text with the same string at 1.4.
        const QList<Shown> normal = shownAt(1.0, make, ready);
        const QList<Shown> large = shownAt(1.4, make, ready);
        QStringList problems;
        if (normal.isEmpty())
            problems << u"no text shown"_s;
        for (const Shown& a : normal) {
            const auto b = std::find_if(large.begin(), large.end(), [&](const Shown& s) { return s.text == a.text; });
            if (b == large.end())
                continue; // a text of the moment (a clock, a date)
            // The text must reach 1.3 times its size, which leaves room for rounding below 1.4.
            // For example, 14 px at 1.0 needs at least 18.2 px, so 19 px passes and 18 px fails.
            if (b->px < a.px * 1.3)
                problems << u"'%1' %2 px at 1.4 (%3 px at 1.0)"_s.arg(a.text).arg(b->px).arg(a.px);
        }
        return problems;
    }
};

} // namespace

TEST_F(TextScaleTest, EveryPageOfTheHomeScreenGrowsWithTheTextScale)
{
    registerFeatureDestinations();
    // Records, so the lists show their cards.
    storeCalagem();
    Calibracao calibracao;
    calibracao.tipoCalibracao = EnumTipoCalibracao::manual;
    ASSERT_TRUE(CalibracaoRepository().save(calibracao));

    int pages = 0;
    // Every Destination value from 0 through adubacaoManual is tried, and values without a
    // registered page are skipped. At least 20 must have a page, so an empty registry cannot pass.
    for (int i = 0; i <= int(Destination::adubacaoManual); ++i) {
        const auto d = Destination(i);
        if (!Destinations::hasPage(d))
            continue;
        ++pages;
        const QStringList problems = notGrowing([d] { return Destinations::makePage(d); });
        EXPECT_TRUE(problems.isEmpty()) << "destination " << i << ":\n" << problems.join(u"\n"_s).toStdString();
    }
    EXPECT_GE(pages, 20);
}

TEST_F(TextScaleTest, TheLimingHistoryAndResultCardGrowWithTheTextScale)
{
    storeCalagem();
    const QStringList history = notGrowing([] { return new HistoricoCalagemPage; }, [](QWidget* page) {
        auto* h = static_cast<HistoricoCalagemPage*>(page);
        // The history is read only after its controller stops loading, so its card is among the
        // texts.
        waitUntil([h] { return !h->controller()->loading(); });
    });
    EXPECT_TRUE(history.isEmpty()) << history.join(u"\n"_s).toStdString();

    const QStringList result = notGrowing([this] { return new SmpPage(analise); }, [this](QWidget* page) {
        auto* smp = static_cast<SmpPage*>(page);
        // The index, pH and limestone are chosen and the liming is calculated, so the result card
        // is shown when the texts are read.
        smp->controller()->escolheIndice(5.9);
        smp->controller()->escolhePh(6.0);
        smp->controller()->escolheCalcario(calcitico);
        smp->controller()->calculaCalagem(smp);
    });
    EXPECT_TRUE(result.isEmpty()) << result.join(u"\n"_s).toStdString();
}
