#include "report/pdf_finish.h"
#include "report/report_blocks.h"
#include "report/report_colors.h"
#include "report/report_document.h"
#include "report/report_gradient.h"
#include "report/report_output.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include "poppler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A table of numbered rows long enough to need three pages, with a footer
// "Página n de total" on each page.
QByteArray longTable(int rows, ReportDocument* out = nullptr)
{
    ReportDocument doc(ReportPageFormat::a4(56.69));
    doc.setTitle(u"Tabela longa"_s);
    doc.setAuthor(u"Autor de teste"_s);
    doc.setFooter([](int page, int total) {
        return ReportBlocks::text(u"Página %1 de %2"_s.arg(page).arg(total), ReportTextStyle::of(8),
                                  Qt::AlignRight);
    });
    doc.add(ReportBlocks::sectionBar(u"Seção"_s, ReportColors::blueGrey), true);
    auto table = ReportTable::make({1, 3});
    table->addHeader(ReportBlocks::band({ReportBlocks::headerCell(u"Bico"_s), ReportBlocks::headerCell(u"Vazão"_s, u"L/min"_s,
                                                                       ReportBlocks::UnitPlacement::beside)},
                                        ReportColors::green));
    for (int i = 1; i <= rows; ++i)
        table->addRow(ReportBlocks::band({ReportBlocks::bodyCell(u"linha%1"_s.arg(i, 3, 10, QLatin1Char('0'))),
                                          ReportBlocks::bodyCell(u"valor"_s)},
                                         ReportColors::white));
    doc.add(table);
    doc.add(ReportSpace::make(30));
    doc.add(ReportBlocks::paragraph(u"Fim do relatório."_s, 12));
    const QByteArray pdf = doc.toPdf();
    if (out)
        *out = doc;
    return pdf;
}

} // namespace

TEST(ReportKit, TableBreaksBetweenRowsAndRepeatsItsHeaderWithPageNumbers)
{
    QTemporaryDir dir;
    ReportDocument doc(ReportPageFormat::a4(1));
    const QString path = Poppler::store(dir, u"tabela.pdf"_s, longTable(90, &doc));
    ASSERT_GE(doc.pageCount(), 3);
    const int pages = doc.pageCount();
    QList<int> seen;
    for (int page = 1; page <= pages; ++page) {
        const QString text = Poppler::text(path, page);
        // Every page the table reaches starts with its header row.
        if (text.contains(u"linha"_s)) {
            EXPECT_TRUE(text.contains(u"Bico"_s)) << page;
            EXPECT_TRUE(text.contains(u"Vazão (L/min)"_s)) << page;
        }
        EXPECT_TRUE(text.contains(u"Página %1 de %2"_s.arg(page).arg(pages))) << text.toStdString();
        static const QRegularExpression row(u"linha(\\d{3})"_s);
        for (auto it = row.globalMatch(text); it.hasNext();)
            seen.append(it.next().captured(1).toInt());
    }
    // Each row once, in order, none cut in two.
    ASSERT_EQ(seen.size(), 90);
    for (int i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i + 1);
    EXPECT_TRUE(Poppler::text(path, pages).contains(u"Fim do relatório."_s));
}

TEST(ReportKit, MetadataPageSizeAndEmbeddedFonts)
{
    QTemporaryDir dir;
    const QString path = Poppler::store(dir, u"meta.pdf"_s, longTable(3));
    const QString info = Poppler::info(path);
    EXPECT_TRUE(info.contains(u"Title:           Tabela longa"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Author:          Autor de teste"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"595.28 x 841.89 pts (A4)"_s)) << info.toStdString();
    const QStringList rows = Poppler::fontRows(path);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        EXPECT_TRUE(row.startsWith(u"Noto"_s) || row.contains(u"+Noto"_s)) << row.toStdString();
        EXPECT_TRUE(row.contains(u" yes "_s)) << row.toStdString();
    }
}

TEST(ReportKit, FinishLeavesUnexpectedBytesAlone)
{
    // Nothing to patch: the bytes come back unchanged.
    const QByteArray other = "%PDF-1.4\n/MediaBox [0 0 100 200]\n";
    EXPECT_EQ(PdfFinish::apply(other, QSizeF(595.28, 841.89), u"A"_s), other);
    const QByteArray qt = "1 0 obj\n<<\n/Creator (x)\n>>\n/MediaBox [0 0 595.000000 842.000000]\n";
    const QByteArray done = PdfFinish::apply(qt, QSizeF(595.28, 841.89), u"A"_s);
    EXPECT_EQ(done.size(), qt.size());
    EXPECT_TRUE(done.contains("/MediaBox [0 0 595.280000 841.890000]"));
    EXPECT_TRUE(done.contains("\n/Author  (x)"));
}

TEST(ReportKit, GradientColourAndLuminance)
{
    const QList<QColor> stops{ReportColors::red, ReportColors::yellow, ReportColors::green, ReportColors::yellow,
                              ReportColors::red};
    struct Case {
        double value;
        QColor expected;
    };
    // Scale 0..12: stops at 0, 3, 6, 9, 12.
    const QList<Case> cases{
        {-5, ReportColors::red},
        {0, ReportColors::red},
        {3, ReportColors::yellow},
        {6, ReportColors::green},
        {12, ReportColors::red},
        {40, ReportColors::red},
        // Half way from yellow to green.
        {4.5, QColor::fromRgbF((1.0 + 0x4C / 255.0) / 2, (0xEB / 255.0 + 0xAF / 255.0) / 2,
                               (0x3B / 255.0 + 0x50 / 255.0) / 2)},
    };
    for (const Case& c : cases) {
        const QColor got = ReportGradient::colorAt(stops, 12, 0, c.value);
        EXPECT_NEAR(got.redF(), c.expected.redF(), 1e-3) << c.value;
        EXPECT_NEAR(got.greenF(), c.expected.greenF(), 1e-3) << c.value;
        EXPECT_NEAR(got.blueF(), c.expected.blueF(), 1e-3) << c.value;
    }
    EXPECT_EQ(ReportGradient::colorAt(stops, 12, 0, std::nan("")), ReportColors::red);
    EXPECT_NEAR(ReportGradient::luminance(Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ReportGradient::luminance(ReportColors::green), 0.2126 * 0x4C / 255.0 + 0.7152 * 0xAF / 255.0 +
                                                                    0.0722 * 0x50 / 255.0,
                1e-4);
}

TEST(ReportKit, OutputReplacesTheFileWholeAndRefusesFolderNames)
{
    QTemporaryDir dir;
    const QString first = ReportOutput::saveInto(dir.path(), u"relatório.pdf"_s, "primeiro");
    const QString second = ReportOutput::saveInto(dir.path(), u"relatório.pdf"_s, "segundo");
    EXPECT_EQ(first, second);
    QFile f(second);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("segundo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"relatório.pdf"_s});
    for (const QString& bad : {u"../fora.pdf"_s, u"a/b.pdf"_s, u""_s, u".."_s})
        EXPECT_ANY_THROW(ReportOutput::saveInto(dir.path(), bad, "x")) << bad.toStdString();
}
