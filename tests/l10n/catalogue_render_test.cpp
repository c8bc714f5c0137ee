// Catalogue texts drawn on a page in every language: every character must have a
// real glyph in the fonts the machine offers (Devanagari for Hindi, Cyrillic for
// Russian), never the empty box of a missing one. With GLEBORA_SHOTS_DIR set, the
// pages are also saved there as PNG files for a person to look at.
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/ui/app_widget.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Characters of the text that no font could draw: glyph index 0 is the box of a
// missing glyph.
int missingGlyphs(const QString& text, const QFont& font)
{
    int missing = 0;
    for (const QString& line : text.split(u'\n')) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 index : run.glyphIndexes())
                if (index == 0)
                    ++missing;
    }
    return missing;
}

struct Page {
    QWidget widget;
    QList<QWidget*> items;
};

std::unique_ptr<Page> buildPage(const AppLocalizations& l, const QFont& base)
{
    auto page = std::make_unique<Page>();
    page->widget.setFont(base);
    page->widget.setStyleSheet(u"background: white; color: #1b1b1b;"_s);
    auto* layout = new QVBoxLayout(&page->widget);
    const QString name = l.localeName();
    auto add = [&](const QString& text, double scale = 1.0, bool bold = false) {
        auto* label = new QLabel(text, &page->widget);
        QFont f = base;
        f.setPointSizeF(base.pointSizeF() * scale);
        f.setBold(bold);
        label->setFont(f);
        label->setWordWrap(true);
        QWidget* shown = AppWidget::toFormulaQuimica(label);
        if (shown != label)
            delete label;
        layout->addWidget(shown);
        page->items << shown;
    };
    add(l.homeCardAnalises(), 1.6, true);
    add(l.analisesMensagemListaVazia());
    add(l.metodoSaturacaoBases() + u" · "_s + l.metodoEquilibrioBases() + u" · "_s + l.metodoSMP());
    add(l.mensagemResultadoCalagem());
    add(l.dosagemKgHa() + u": "_s + DoubleFormat::toFormatWithFixedTwoDecimals(4321.567, name));
    add(l.velocidadeKmH() + u": "_s + DoubleFormat::toFormatWithOneDecimal(8.8, name));
    add(l.informeCalcio() + u" / "_s + l.informePotassio() + u" / "_s + l.informeMagnesio());
    add(l.calagemErroInformePhBuffer());
    add(l.recomendadoAlterarAVelocidadeDeAplicacaoDe() + u" 8 km/h "_s + l.para() + u" 8,8 km/h"_s);
    add(DateTimeFormat::toFormatddMMyyyyHHmm(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), name) + u" · "_s +
        DateTimeFormat::monthInFull(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), name));
    add(l.gessagemCalcio(), 1.2);
    add(l.relatorioCalibracaoRodapePagina(u"2"_s, u"5"_s) + u" · "_s + l.calcular() + u" · "_s + l.salvar());
    page->widget.resize(640, page->widget.sizeHint().height());
    return page;
}

} // namespace

TEST(CatalogueRender, EveryLanguageHasRealGlyphs)
{
    const QString shots = qEnvironmentVariable("GLEBORA_SHOTS_DIR");
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    QFont roboto(u"Roboto"_s);
    roboto.setPointSizeF(11);
    // The check itself sees a box: a code point no font draws.
    ASSERT_GT(missingGlyphs(u"a\u0378b"_s, roboto), 0);
    for (const char* code : {"pt", "en", "es", "ru", "hi"}) {
        const auto l = lookupAppLocalizations(QLocale(QString::fromLatin1(code)));
        for (const QFont& font : {QFont(), roboto}) {
            const auto page = buildPage(*l, font);
            for (QWidget* item : page->items) {
                QString text;
                if (auto* label = qobject_cast<QLabel*>(item))
                    text = label->text();
                else
                    text = item->property("text").toString();
                EXPECT_EQ(missingGlyphs(text, item->font()), 0)
                    << code << " with " << font.family().toStdString() << ": " << text.toStdString();
            }
            const QImage image = page->widget.grab().toImage();
            EXPECT_FALSE(image.isNull());
            if (!shots.isEmpty() && font == roboto)
                image.save(shots + u"/catalogue_"_s + QString::fromLatin1(code) + u".png"_s);
        }
    }
}
