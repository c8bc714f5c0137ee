#pragma once

// A small registry file, imported as the refresh imports it, for the search's tests.
#include "reference/fito_importer.h"

#include "support/fito_csv_generator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QStringList>

#include <atomic>

namespace FitoFixture {

using namespace Qt::StringLiterals;

struct Line {
    const char16_t* registro;
    const char16_t* marca;
    const char16_t* classe;
    const char16_t* cultura;
    const char16_t* cientifico;
    const char16_t* comum;
    const char16_t* toxicologica;
    const char16_t* situacao;
};

// A registry file: a herbicide pest, an insect pest on two crops, a crop the
// report server has no code for, a product over two crops with U+0096 in its texts.
inline const Line kLines[] = {
    {u"001", u"Capinex", u"Herbicida", u"Soja", u"Bidens pilosa", u"Picão-preto (3)", u"Categoria 4", u"TRUE"},
    {u"002", u"Capinex Max", u"Herbicida", u"Milho", u"Bidens pilosa", u"Picão-preto", u"Categoria 5", u"true"},
    {u"003", u"Lagartex; Plus", u"Inseticida", u"Soja", u"Helicoverpa armigera", u"Lagarta; Lagarta-do-algodão",
     u"Categoria 3", u"FALSE"},
    {u"003", u"Lagartex; Plus", u"Inseticida", u"Café arábica", u"Helicoverpa armigera", u"Lagarta", u"Categoria 3",
     u"FALSE"},
    {u"004", u"Brocax", u"Inseticida", u"Café", u"Hypothenemus hampei", u"Broca-do-café", u"Categoria 2", u""},
    {u"004", u"Brocax", u"Inseticida", u"Milho", u"Spodoptera frugiperda", u"Lagarta-do-cartucho", u"Categoria 2", u""},
};

inline QByteArray csvField(const QString& text) { return '"' + text.toUtf8().replace("\"", "\"\"") + '"'; }

// Writes the lines (and `more` after them) as the government's file and
// imports them as the refresh does.
inline void importFixture(const QString& databasePath, const QString& csvPath, const QList<Line>& more = {})
{
    QList<Line> lines(std::begin(kLines), std::end(kLines));
    lines += more;
    QByteArray file = FitoCsvGenerator::header() + "\r\n";
    for (const Line& l : lines) {
        QStringList fields(15, u""_s);
        fields[0] = QString::fromUtf16(l.registro);
        fields[1] = QString::fromUtf16(l.marca);
        fields[2] = u"SC"_s;
        fields[3] = u"ingrediente (100 g/L)"_s;
        fields[4] = u"Titular\u0096Ltda"_s;
        fields[5] = QString::fromUtf16(l.classe);
        fields[6] = u"Sistêmico"_s;
        fields[7] = QString::fromUtf16(l.cultura);
        fields[8] = QString::fromUtf16(l.cientifico);
        fields[9] = QString::fromUtf16(l.comum);
        fields[11] = QString::fromUtf16(l.toxicologica);
        fields[12] = u"III"_s;
        fields[14] = QString::fromUtf16(l.situacao);
        QList<QByteArray> quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        file += quoted.join(';') + "\r\n";
    }
    QFile out(csvPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const std::atomic_bool cancel = false;
    const FitoImporter::Result result = FitoImporter(databasePath, csvPath).run(cancel);
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    ASSERT_EQ(result.lines, qint64(lines.size()));
}

} // namespace FitoFixture
