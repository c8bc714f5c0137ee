/*
 * Checks the report kit through what it produces. Rendered PDFs are stored and read back with the
 * Poppler helpers to check page breaks, repeated table headers, footers, metadata, page size and
 * embedded fonts. The layout of a block with a corner image is measured directly against a 72 dpi
 * PDF writer, without rendering. PdfFinish, the gradient colours and ReportOutput's file naming
 * are checked as plain functions on sample inputs. Those inputs include names that would leave the
 * folder, names longer than the file system allows, and a folder that cannot be written.
 */
#include "report/pdf_finish.h"
#include "report/report_aside.h"
#include "report/report_blocks.h"
#include "report/report_colors.h"
#include "report/report_document.h"
#include "report/report_gradient.h"
#include "report/report_image.h"
#include "report/report_output.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include "poppler.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// A table of numbered rows long enough to need three pages, with a footer
// "Página n de total" on each page.
QByteArray longTable(int rows, ReportDocument* out = nullptr)
{
    // Each call builds a fresh document, so the page count and the bytes depend only on the number
    // of rows.
    ReportDocument doc(ReportPageFormat::a4(56.69));
    doc.setTitle(u"Tabela longa"_s);
    doc.setAuthor(u"Autor de teste"_s);
    // The document passes in each page's number and the total, so the first test can expect the
    // footer text, such as "Página 2 de 3", on every page.
    doc.setFooter([](int page, int total) {
        return ReportBlocks::text(u"Página %1 de %2"_s.arg(page).arg(total), ReportTextStyle::of(8),
                                  Qt::AlignRight);
    });
    doc.add(ReportBlocks::sectionBar(u"Seção"_s, ReportColors::blueGrey), true);
    auto table = ReportTable::make({1, 3});
    // The unit placed beside the header label is read back as "Vazão (L/min)" by the first test.
    table->addHeader(ReportBlocks::band({ReportBlocks::headerCell(u"Bico"_s), ReportBlocks::headerCell(u"Vazão"_s, u"L/min"_s,
                                                                       ReportBlocks::UnitPlacement::beside)},
                                        ReportColors::green));
    for (int i = 1; i <= rows; ++i)
        table->addRow(ReportBlocks::band({ReportBlocks::bodyCell(u"linha%1"_s.arg(i, 3, 10, QLatin1Char('0'))),
                                          ReportBlocks::bodyCell(u"valor"_s)},
                                         ReportColors::white));
    doc.add(table);
    doc.add(ReportSpace::make(30));
    // This closing paragraph comes after the table and the space; the first test finds it on the
    // last page.
    doc.add(ReportBlocks::paragraph(u"Fim do relatório."_s, 12));
    // The document renders first and is copied afterwards, so a caller passing out reads the page
    // count of the same document that produced the returned bytes.
    const QByteArray pdf = doc.toPdf();
    if (out)
        *out = doc;
    return pdf;
}

} // namespace

TEST(ReportKit, TableBreaksBetweenRowsAndRepeatsItsHeaderWithPageNumbers)
{
    QTemporaryDir dir;
    // This document only receives the copy from longTable, which replaces its own format.
    ReportDocument doc(ReportPageFormat::a4(1));
    // 90 rows must give at least three pages, which the assertion below requires before any
    // per-page check.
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
        // The total in the footer must equal the real page count on every page, not just the
        // page's own number.
        EXPECT_TRUE(text.contains(u"Página %1 de %2"_s.arg(page).arg(pages))) << text.toStdString();
        // Being static, the pattern is compiled once for all pages; three digits match the
        // zero-padded row labels.
        static const QRegularExpression row(u"linha(\\d{3})"_s);
        for (auto it = row.globalMatch(text); it.hasNext();)
            seen.append(it.next().captured(1).toInt());
    }
    // Each row once, in order, none cut in two.
    ASSERT_EQ(seen.size(), 90);
    // With the size check, finding exactly 1 to 90 in order shows that no row was lost, repeated
    // or split across a break.
    for (int i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i + 1);
    EXPECT_TRUE(Poppler::text(path, pages).contains(u"Fim do relatório."_s));
}

// A block in the corner: the blocks that start beside it are laid out in the
// width left of it, less the gap, and wrap there; a block that starts below it
// takes the whole width.
TEST(ReportKit, BlocksBesideTheCornerBlockWrapLeftOfIt)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    // At 72 dots per inch, device units equal points, so the widths below compare as plain
    // numbers.
    device.setResolution(72);
    const QString longo = u"Proprietário: Maria Aparecida Fernandes de Albuquerque Cavalcanti"_s;
    // This is a factory, so each use gets a new block with the same text to measure against.
    const auto text = [&] { return ReportText::make(longo, ReportTextStyle::of(12)); };
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const double width = 480;
    // There are four blocks: a title, the text, a space 100 high that still starts beside the
    // corner, and the text again, which that space pushes below the corner.
    const auto aside = ReportAside::make({ReportText::make(u"TÍTULO"_s, ReportTextStyle::of(15, true)), text(),
                                          ReportSpace::make(100), text()},
                                         ReportImage::make(logo, 150, 150), 10);
    const ReportAside::Layout l = aside->layout(width, &device);
    // The corner sits flush right at the top; with a width of 480 it spans x from 330 to 480.
    EXPECT_EQ(l.corner, QRectF(width - 150, 0, 150, 150));
    ASSERT_EQ(l.blocks.size(), 4);
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_LT(l.blocks[i].top(), l.corner.bottom());
        // 480 − 150 − 10 = 320 is left for each block beside the corner.
        EXPECT_DOUBLE_EQ(l.blocks[i].width(), width - 150 - 10);
        EXPECT_FALSE(l.blocks[i].intersects(l.corner));
    }
    // The text, one line at the whole width, wraps beside the corner.
    EXPECT_GT(l.blocks[1].height(), text()->heightFor(width, &device));
    EXPECT_DOUBLE_EQ(l.blocks[3].height(), text()->heightFor(width, &device));
    // heightFor(480 − 160) is heightFor(320), the width a block beside the corner actually gets.
    EXPECT_DOUBLE_EQ(l.blocks[1].height(), text()->heightFor(width - 160, &device));
    // The last starts below the corner and takes the whole width.
    EXPECT_GE(l.blocks[3].top(), l.corner.bottom());
    EXPECT_DOUBLE_EQ(l.blocks[3].width(), width);
    // The aside ends at the last block's bottom when that lies below the corner.
    EXPECT_DOUBLE_EQ(l.height, l.blocks[3].bottom());
    EXPECT_DOUBLE_EQ(aside->heightFor(width, &device), l.height);
    // Shorter than the corner block: as tall as it.
    const auto curto = ReportAside::make({ReportText::make(u"TÍTULO"_s)}, ReportImage::make(logo, 150, 150), 10);
    // A lone short title ends above the corner's bottom, so the height is the corner's 150.
    EXPECT_DOUBLE_EQ(curto->heightFor(width, &device), 150);
}

TEST(ReportKit, MetadataPageSizeAndEmbeddedFonts)
{
    QTemporaryDir dir;
    // Three rows keep the file small; only its metadata, page box and fonts are read.
    const QString path = Poppler::store(dir, u"meta.pdf"_s, longTable(3));
    const QString info = Poppler::info(path);
    EXPECT_TRUE(info.contains(u"Title:           Tabela longa"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Author:          Autor de teste"_s)) << info.toStdString();
    // This is A4 in points, 595.28 by 841.89, as the Poppler info helper prints it.
    EXPECT_TRUE(info.contains(u"595.28 x 841.89 pts (A4)"_s)) << info.toStdString();
    const QStringList rows = Poppler::fontRows(path);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        // Every font must be a Noto face, named either directly or as an embedded subset whose
        // name has a prefix ending in "+".
        EXPECT_TRUE(row.startsWith(u"Noto"_s) || row.contains(u"+Noto"_s)) << row.toStdString();
        // Each font row must carry a " yes " column, which is how this test marks a font as
        // embedded.
        EXPECT_TRUE(row.contains(u" yes "_s)) << row.toStdString();
    }
}

TEST(ReportKit, FinishLeavesUnexpectedBytesAlone)
{
    // Nothing to patch: the bytes come back unchanged.
    const QByteArray other = "%PDF-1.4\n/MediaBox [0 0 100 200]\n";
    // Input without the patterns PdfFinish patches comes back byte for byte.
    EXPECT_EQ(PdfFinish::apply(other, QSizeF(595.28, 841.89), u"A"_s), other);
    const QByteArray qt = "1 0 obj\n<<\n/Creator (x)\n>>\n/MediaBox [0 0 595.000000 842.000000]\n";
    // This input is shaped like Qt writer output: a rounded A4 box and a Creator entry.
    const QByteArray done = PdfFinish::apply(qt, QSizeF(595.28, 841.89), u"A"_s);
    // Patching keeps the length. "595.000000 842.000000" becomes "595.280000 841.890000", and
    // "/Creator (x)" becomes "/Author  (x)" with an extra space, both 12 characters, so the bytes
    // after them do not move.
    EXPECT_EQ(done.size(), qt.size());
    EXPECT_TRUE(done.contains("/MediaBox [0 0 595.280000 841.890000]"));
    EXPECT_TRUE(done.contains("\n/Author  (x)"));
}

TEST(ReportKit, GradientColourAndLuminance)
{
    // The five stops are symmetric: red at both ends and green in the middle.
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
        // The scale runs from 0 to 12; values outside it take the end stop's colour, so −5 and 40
        // both give red.
        const QColor got = ReportGradient::colorAt(stops, 12, 0, c.value);
        EXPECT_NEAR(got.redF(), c.expected.redF(), 1e-3) << c.value;
        EXPECT_NEAR(got.greenF(), c.expected.greenF(), 1e-3) << c.value;
        EXPECT_NEAR(got.blueF(), c.expected.blueF(), 1e-3) << c.value;
    }
    // A NaN value gives red rather than a blended colour.
    EXPECT_EQ(ReportGradient::colorAt(stops, 12, 0, std::nan("")), ReportColors::red);
    // Luminance weights the channels by 0.2126, 0.7152 and 0.0722, as the green case spells out,
    // so white sums to 1.
    EXPECT_NEAR(ReportGradient::luminance(Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ReportGradient::luminance(ReportColors::green), 0.2126 * 0x4C / 255.0 + 0.7152 * 0xAF / 255.0 +
                                                                    0.0722 * 0x50 / 255.0,
                1e-4);
}

TEST(ReportKit, OutputNeverReplacesAnotherReportAndKeepsNamesInsideItsFolder)
{
    QTemporaryDir dir;
    // Three saves go under one name and none replaces another; the second and third get " (2)" and
    // " (3)" before the extension.
    const QString first = ReportOutput::saveInto(dir.path(), u"relatório.pdf"_s, "primeiro");
    const QString second = ReportOutput::saveInto(dir.path(), u"relatório.pdf"_s, "segundo");
    const QString third = ReportOutput::saveInto(dir.path(), u"relatório.pdf"_s, "terceiro");
    EXPECT_EQ(QFileInfo(first).fileName(), u"relatório.pdf"_s);
    EXPECT_EQ(QFileInfo(second).fileName(), u"relatório (2).pdf"_s);
    EXPECT_EQ(QFileInfo(third).fileName(), u"relatório (3).pdf"_s);
    // The first and third files are read back, showing that the later saves left the first
    // untouched.
    for (const auto& [path, bytes] : {std::pair{first, QByteArray("primeiro")}, std::pair{third, QByteArray("terceiro")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    }
    // Names from data: folder parts, control and reserved characters never
    // lead outside the folder, and an empty name still names a file.
    struct Case {
        QString name;
        QString expected;
    } const cases[] = {
        {u"../fora.pdf"_s, u"-fora.pdf"_s},
        {u"a/b.pdf"_s, u"a-b.pdf"_s},
        {u"Talhão: 7 <norte>\n.pdf"_s, u"Talhão- 7 -norte--.pdf"_s},
        {u""_s, u"relatorio.pdf"_s},
        {u".."_s, u"relatorio (2).pdf"_s},
    };
    // Each of /, :, <, > and the newline becomes "-", and a leading ".." is dropped. A name with
    // nothing usable left falls back to "relatorio.pdf". The ".." case gets " (2)" because the
    // empty case already took that name.
    for (const Case& c : cases) {
        const QString path = ReportOutput::saveInto(dir.path(), c.name, "x");
        // Every result sits directly in the folder, whatever the input name.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath()) << c.name.toStdString();
        EXPECT_EQ(QFileInfo(path).fileName(), c.expected) << c.name.toStdString();
    }
}

TEST(ReportKit, ALongNameFromDataIsShortenedToTheFileSystemsLimitAndStaysUnique)
{
    QTemporaryDir dir;
    // The limit is asked of the file system that holds this folder.
    const int limit = ReportOutput::maxNameBytes(dir.path());
    ASSERT_GT(limit, 100);
    struct Case {
        const char* label;
        QString subject;
    } const cases[] = {
        {"Cyrillic, 2 bytes each", QString(120, QChar(0x0436))},
        {"Devanagari, 3 bytes each", QString(110, QChar(0x0915))},
        {"outside the BMP, 4 bytes each", QString::fromUcs4(std::u32string(100, U'\U0001F33E').c_str())},
    };
    // Subjects of 120 two-byte, 110 three-byte and 100 four-byte characters make 240, 330 and 400
    // bytes in UTF-8, each pushing the name past the limit, as the assertion below confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // nome joins the base name and the subject; the prefix checked below shows that the result
        // begins with "recomendacao_calagem - ".
        const QString name = ReportOutput::nome(u"recomendacao_calagem.pdf"_s, c.subject);
        ASSERT_GT(name.toUtf8().size(), limit);
        const QString first = ReportOutput::saveInto(dir.path(), name, "1");
        const QString second = ReportOutput::saveInto(dir.path(), name, "2");
        EXPECT_NE(first, second);
        for (const QString& path : {first, second}) {
            const QString file = QFileInfo(path).fileName();
            // Shortened names still hold the base, the extension and, on the second save, the "
            // (2)" suffix, all within the limit.
            EXPECT_LE(file.toUtf8().size(), limit);
            EXPECT_TRUE(file.startsWith(u"recomendacao_calagem - "_s)) << file.toStdString();
            EXPECT_TRUE(file.endsWith(u".pdf"_s)) << file.toStdString();
            // Whole characters only: the name reads back as it was written.
            EXPECT_EQ(QString::fromUtf8(file.toUtf8()), file);
            EXPECT_FALSE(file.contains(QChar::ReplacementCharacter));
        }
        EXPECT_TRUE(QFileInfo(second).fileName().endsWith(u" (2).pdf"_s));
    }
}

TEST(ReportKit, AFailedWriteLeavesNoFile)
{
    QTemporaryDir dir;
    const QString locked = QDir(dir.path()).filePath(u"fechada"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    // The owner may read and enter the folder but not create files in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // The test is skipped when folder permissions do not bind, as when running as root.
    if (QFileInfo(locked).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    // saveInto reports the failed write by throwing.
    EXPECT_ANY_THROW(ReportOutput::saveInto(locked, u"relatório.pdf"_s, "x"));
    // Hidden files are listed too, so a leftover temporary file would also fail the check.
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
