// The heading the recommendation reports share, with the logo in its corner.

#include "farm/profissional_api.h"
#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/pdf_adubacao_manutencao.h"
#include "farm/relatorio_analise.h"
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "l10n/localizations.h"
#include "liming/pdf_calagem.h"
#include "report/recommendation_blocks.h"
#include "report/report_aside.h"
#include "report/report_image.h"
#include "report/report_logo.h"
#include "report/report_text.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/shots.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One word from pdftotext -bbox with its box, in the same top-left, point-based frame as the logo
// rectangle the heading test builds.
struct PalavraNaPagina {
    QString texto;
    QRectF caixa; // in points, from the page's top-left
};

// The words of the first page with their boxes (pdftotext -bbox).
QList<PalavraNaPagina> palavrasDaPrimeiraPagina(const QString& pdf)
{
    // -f 1 -l 1 limits the output to page one, -bbox writes each word as a <word> element with its
    // corner coordinates, and the trailing "-" sends it to stdout.
    const QString html = Poppler::run(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-bbox"_s, pdf, u"-"_s});
    // Static, so the pattern is compiled once; groups 1–4 are xMin, yMin, xMax and yMax, and group
    // 5 is the word.
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<PalavraNaPagina> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The rectangle is built from the two corners, so its width and height are the differences
        // of the coordinates.
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// An analysis whose names and areas are long enough to reach the logo.
AnaliseApi analiseLonga()
{
    // The arrow writes require the sample analysis to hold propriedade, its proprietario,
    // solicitante and campo.
    AnaliseApi a = analiseCompleta();
    a.propriedade->nome = u"Fazenda Santa Rita do Passa Quatro e Anexos Reunidos"_s;
    a.propriedade->proprietario->nome = u"Maria Aparecida Fernandes de Albuquerque Cavalcanti"_s;
    a.solicitante->nome = u"Cooperativa Agroindustrial dos Produtores do Vale"_s;
    a.campo->nome = u"Talhão da Baixada Norte"_s;
    // Both the field area and the analysis area take the long value, so whichever one a report
    // prints is wide.
    a.campo->area = 1234.5;
    a.area = 1234.5;
    return a;
}

// A customised profile with the warning on and a long name; the heading test looks for its last
// word, Bittencourt, on page one of every report and language.
ProfissionalApi perfilLongo()
{
    ProfissionalApi p;
    p.personalizarRelatorio = true;
    p.exibirAviso = true;
    p.nome = u"Eng. Agr. Francisco de Assis Vasconcelos Bittencourt"_s;
    p.formacao = u"Engenharia Agronômica"_s;
    p.registro = u"CREA-MG 123456/D"_s;
    return p;
}

// A record for the correction and maintenance reports: baseCode picks the kind, while id 7 and the
// fixed date keep the series and date lines stable.
AdubacaoApi adubacaoLonga(const QString& baseCode)
{
    AdubacaoApi a;
    a.id = 7;
    a.dataCriacao = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    TipoAdubacaoApi tipo;
    tipo.baseCode = baseCode;
    a.tipoAdubacao = tipo;
    a.analise = analiseLonga();
    return a;
}

} // namespace

// Whatever the language, the heading's texts wrap in the width left beside
// the 150 pt logo in the top-right corner: no word of the first page runs
// under it, and none is lost.
TEST(RecommendationBlocks, TheHeadingWrapsBesideTheLogo)
{
    // Each entry pairs a report name, used in traces and file names, with a function drawing that
    // report with the long analysis and profile in a given localization.
    const struct {
        const char* report;
        std::function<QByteArray(const AppLocalizations&)> draw;
    } reports[] = {
        {"liming",
         [](const AppLocalizations& texts) {
             PdfCalagem::Entrada e;
             e.analise = analiseLonga();
             e.metodo = texts.tipoCalagemSaturacao();
             e.doseCalcitico = 1200;
             return PdfCalagem::desenhar(e, perfilLongo(), ReportLogo::appIcon(), texts);
         }},
        {"correction",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoCorrecao::desenhar(adubacaoLonga(u"CORRECAO"_s), std::nullopt, std::nullopt,
                                                  perfilLongo(), ReportLogo::appIcon(), texts);
         }},
        {"maintenance",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoManutencao::desenhar(adubacaoLonga(u"MANUTENCAO"_s), perfilLongo(),
                                                    ReportLogo::appIcon(), texts);
         }},
        {"pasture",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoPastagemAcre::desenhar(analiseLonga(), AdubacaoPastagemAcreResultado{}, perfilLongo(),
                                                      ReportLogo::appIcon(), texts,
                                                      QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
         }},
    };
    // A4, 2 cm margins: the logo's square in the top-right corner.
    const double margin = 56.69;
    // The logo square in points: A4 is 595.28 pt wide, so the square's left edge is 595.28 − 56.69
    // − kLogoSide and its top is at the margin.
    const QRectF logo(595.28 - margin - RecommendationBlocks::kLogoSide, margin, RecommendationBlocks::kLogoSide,
                      RecommendationBlocks::kLogoSide);
    QTemporaryDir dir;
    for (const auto& r : reports) {
        // Five languages with different word lengths and scripts, so wrapping is not checked with
        // Latin text alone.
        for (const char* language : {"pt", "es", "en", "ru", "hi"}) {
            SCOPED_TRACE(std::string(r.report) + " in " + language);
            const auto texts = lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
            const QString name = QString::fromLatin1(r.report) + u"_"_s + QString::fromLatin1(language);
            const QString path = Poppler::store(dir, name + u".pdf"_s, r.draw(*texts));
            if (!shotsDir().isEmpty())
                Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path,
                                             QDir(shotsDir()).filePath(u"cabecalho_"_s + name)});
            const QList<PalavraNaPagina> words = palavrasDaPrimeiraPagina(path);
            ASSERT_FALSE(words.isEmpty());
            QString text;
            for (const PalavraNaPagina& w : words) {
                // Any word box overlapping the square fails and names the word; QRectF::intersects
                // needs an overlap of positive area, so a word only touching an edge passes.
                EXPECT_FALSE(w.caixa.intersects(logo)) << "\"" << w.texto.toStdString() << "\" under the logo";
                text += w.texto + u' ';
            }
            // The joined words prove nothing was dropped in wrapping: the profile's last name must
            // appear in every report.
            EXPECT_TRUE(text.contains(u"Bittencourt"_s));
            if (std::strcmp(r.report, "liming") == 0 || std::strcmp(r.report, "pasture") == 0)
                for (const QString& value : {u"Anexos"_s, u"Cavalcanti"_s, u"Vale"_s, u"Norte"_s}) {
                    EXPECT_TRUE(text.contains(value)) << value.toStdString();
                }
        }
    }
}

namespace {

// One row of pdfimages -list: the image's pixel size and the resolution it is drawn at.
struct ImagemDesenhada {
    QSize pixels;
    int xPpi = 0; // the resolution at which it is drawn, across and down
    int yPpi = 0;
};

// The images the PDF draws (pdfimages -list; their transparency masks left out).
QList<ImagemDesenhada> imagensDesenhadas(const QString& pdf)
{
    QList<ImagemDesenhada> images;
    // mid(2) skips the listing's two heading lines.
    const QStringList lines = Poppler::images(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    for (const QString& line : lines) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        // After simplifying and splitting, column 2 is the type, 3 and 4 the width and height, and
        // 12 and 13 the x and y ppi; shorter rows are skipped.
        if (cols.size() > 13 && cols[2] == u"image"_s)
            images.append({QSize(cols[3].toInt(), cols[4].toInt()), cols[12].toInt(), cols[13].toInt()});
    }
    return images;
}

// A logo file of that size: fine lines and a word, which blur when stretched.
QString logoFile(const QTemporaryDir& dir, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const int step = std::max(1, std::min(size.width(), size.height()) / 40);
        p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), step / 2.0));
        // Horizontal lines over the left third and vertical lines over the right third, one every
        // two steps.
        for (int y = step; y < size.height(); y += 2 * step)
            p.drawLine(0, y, size.width() / 3, y);
        for (int x = size.width() * 2 / 3; x < size.width(); x += 2 * step)
            p.drawLine(x, 0, x, size.height());
        QFont font = p.font();
        font.setPixelSize(std::min(size.width(), size.height()) / 4);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, u"AGRO LOGO"_s);
    }
    const QString path = dir.filePath(u"logo_%1x%2.png"_s.arg(size.width()).arg(size.height()));
    image.save(path);
    return path;
}

} // namespace

// A logo whose proportions differ from the square it is given is drawn with
// its proportions kept, as large as the square allows, in the corner.
TEST(RecommendationBlocks, TheLogoKeepsItsProportionsInItsSquare)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    // At 72 dpi one layout unit is one point, so the corner compares directly with kLogoSide.
    device.setResolution(72);
    const double side = RecommendationBlocks::kLogoSide;
    // Expected drawn size: the longer side fills the square and the other scales by the pixel
    // ratio, e.g. 625×208 is drawn side wide and side × 208/625 high.
    const struct {
        const char* name;
        QSize pixels;
        QSizeF drawn;
    } cases[] = {
        {"wide", QSize(625, 208), QSizeF(side, side * 208 / 625)},
        {"tall", QSize(208, 625), QSizeF(side * 208 / 625, side)},
        {"square", QSize(256, 256), QSizeF(side, side)},
    };
    // An arbitrary heading width; the corner must end exactly at it.
    const double width = 480;
    for (const auto& c : cases) {
        QImage logo(c.pixels, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // withLogo must give a ReportAside when given a logo; otherwise the cast yields null and
        // the assert stops that case.
        const auto heading = std::dynamic_pointer_cast<const ReportAside>(
            RecommendationBlocks::withLogo({ReportText::make(u"TÍTULO"_s)}, logo));
        ASSERT_TRUE(heading) << c.name;
        // corner is the logo's rectangle in heading coordinates: right-aligned to the width, at
        // the top, and only as tall as the fitted logo.
        const QRectF corner = heading->layout(width, &device).corner;
        EXPECT_DOUBLE_EQ(corner.right(), width) << c.name;
        EXPECT_DOUBLE_EQ(corner.top(), 0) << c.name;
        EXPECT_NEAR(corner.height(), c.drawn.height(), 1e-9) << c.name;
        // fittedIn must agree with the case's expected size for the corner's box.
        EXPECT_EQ(ReportImage::fittedIn(logo.size(), corner.size()), c.drawn) << c.name;
    }
}

// A wide logo (3000 × 1000) is decoded for each report's box at the reports'
// resolution and drawn at that very size: 300 ppi across and down, never
// stretched over the box (which printed it blurred).
TEST(RecommendationBlocks, ALogoIsDrawnAtTheSizeItIsDecoded)
{
    QTemporaryDir dir;
    const auto texts = lookupAppLocalizations(QLocale(u"pt"_s));
    const struct {
        const char* report;
        double box;
        std::function<QByteArray(const QImage&)> draw;
    } reports[] = {
        {"liming", RecommendationBlocks::kLogoSide,
         [&](const QImage& logo) {
             PdfCalagem::Entrada e;
             e.analise = analiseLonga();
             e.metodo = texts->tipoCalagemSaturacao();
             e.doseCalcitico = 1200;
             return PdfCalagem::desenhar(e, perfilLongo(), logo, *texts);
         }},
        {"correction", RecommendationBlocks::kLogoSide,
         [&](const QImage& logo) {
             return PdfAdubacaoCorrecao::desenhar(adubacaoLonga(u"CORRECAO"_s), std::nullopt, std::nullopt,
                                                  perfilLongo(), logo, *texts);
         }},
        {"maintenance", RecommendationBlocks::kLogoSide,
         [&](const QImage& logo) {
             return PdfAdubacaoManutencao::desenhar(adubacaoLonga(u"MANUTENCAO"_s), perfilLongo(), logo, *texts);
         }},
        {"pasture", RecommendationBlocks::kLogoSide,
         [&](const QImage& logo) {
             return PdfAdubacaoPastagemAcre::desenhar(analiseLonga(), AdubacaoPastagemAcreResultado{}, perfilLongo(),
                                                      logo, *texts, QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
         }},
        {"analysis", RelatorioAnalise::kLogoWidth,
         [&](const QImage& logo) { return RelatorioAnalise::desenhar(analiseLonga(), logo, *texts); }},
    };
    // A wide and a tall source, each decoded for every report's box.
    for (const QSize source : {QSize(3000, 1000), QSize(1000, 3000)}) {
        const QString file = logoFile(dir, source);
        for (const auto& r : reports) {
            const std::string name = std::string(r.report) + (source.width() > source.height() ? " wide" : " tall");
            SCOPED_TRACE(name);
            // choose decodes the file to fit pixelsFor's size for the box; the expected size is
            // the source scaled into that size with its ratio kept, so 3000×1000 into P×P gives P
            // wide and P/3 high.
            const QImage logo = ReportLogo::choose(true, file, ReportImage::pixelsFor(QSizeF(r.box, r.box)));
            const QSize decoded = source.scaled(ReportImage::pixelsFor(QSizeF(r.box, r.box)), Qt::KeepAspectRatio);
            ASSERT_EQ(logo.size(), decoded);
            const QString pdf = Poppler::store(dir, QString::fromStdString(name) + u".pdf"_s, r.draw(logo));
            bool found = false;
            // Rows of other pixel sizes are skipped; the logo is found by its decoded size.
            for (const ImagemDesenhada& image : imagensDesenhadas(pdf)) {
                if (image.pixels != decoded)
                    continue;
                found = true;
                // kPixelsPerInch in both directions means the decoded pixels map one-to-one onto
                // the drawn box; the tolerance of 1 covers rounding in the pdfimages listing.
                EXPECT_NEAR(image.xPpi, ReportImage::kPixelsPerInch, 1);
                EXPECT_NEAR(image.yPpi, ReportImage::kPixelsPerInch, 1);
            }
            EXPECT_TRUE(found) << "the logo was not drawn at the pixels it was decoded at";
            if (!shotsDir().isEmpty())
                Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, pdf,
                                             QDir(shotsDir()).filePath(QString::fromStdString(name).replace(u' ', u'_'))});
            // For the wide logo, a 300 dpi crop of the page area holding the logo is also saved
            // for close viewing.
            if (!shotsDir().isEmpty() && source.width() > source.height())
                Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-x"_s, u"1600"_s,
                                             u"-y"_s, u"0"_s, u"-W"_s, u"880"_s, u"-H"_s, u"700"_s, u"-png"_s, pdf,
                                             QDir(shotsDir()).filePath(u"logo_largo_"_s + QString::fromLatin1(r.report))});
        }
    }
}
