/*
 * Builds registry-style CSV text line by line and writes it to disk in batches of about 1 MiB.
 * Every field of a line comes from its line number alone, so the same n always gives the same line
 * and a test can rebuild any expected line. write follows Options for the leading mark, the
 * header, the field count and one malformed line. writeOfSize and writeRegistryOfSize share
 * writeLinesOfSize, which appends lines from a given line function until the file reaches a
 * requested size.
 */
#include "support/fito_csv_generator.h"

#include <QFile>
#include <QList>

#include <iterator>

namespace FitoCsvGenerator {

namespace {

// Indexed by modulo of the line or product number, so each index stays inside its array: n % 8 for
// the eight crops, product % 5 for the five classes, and n % 4 or product % 4 for the four
// toxicity texts.
const char* const kCrops[] = {"Soja", "Milho", "Café", "Algodão", "Soja OGM", "Cana-de-açúcar", "Feijão", "Trigo"};
const char* const kClasses[] = {"Herbicida", "Inseticida", "Fungicida", "Inseticida/Acaricida", "Acaricida"};
const char* const kToxic[] = {"Categoria 4 - Produto Pouco Tóxico", "Categoria 5 - Improvável de Causar Dano Agudo",
                              "Medianamente Tóxico", "Não Classificado"};

// Doubles each quote inside and then wraps the whole in quotes, so Marca; "X" becomes "Marca;
// ""X""" and a reader sees one field despite the ';'.
QByteArray quoted(const QByteArray& text)
{
    QByteArray inner = text;
    inner.replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

} // namespace

QByteArray header()
{
    return "NR_REGISTRO;MARCA_COMERCIAL;FORMULACAO;INGREDIENTE_ATIVO;TITULAR_DE_REGISTRO;CLASSE;MODO_DE_ACAO;"
           "CULTURA;PRAGA_NOME_CIENTIFICO;PRAGA_NOME_COMUM;EMPRESA_PAIS_TIPO;CLASSE_TOXICOLOGICA;"
           "CLASSE_AMBIENTAL;ORGANICOS;SITUACAO";
}

QByteArray line(qint64 n, int fields)
{
    const QByteArray num = QByteArray::number(n);
    const qint64 product = n / 4; // a product spans several lines (crops and pests)
    QList<QByteArray> f;
    f << QByteArray::number(product).rightJustified(6, '0');
    // Some brands hold ";" and quotes, so they travel quoted.
    f << (product % 7 == 0 ? quoted("Marca; \"Especial\" " + QByteArray::number(product))
                           : "Marca " + QByteArray::number(product));
    f << "Concentrado Solúvel (SL)";
    f << "glifosato-sal de isopropilamina (480 g/L)";
    f << "Empresa Agrícola Ltda. - São Paulo/SP";
    f << kClasses[product % 5];
    f << "Sistêmico";
    f << kCrops[n % 8];
    f << "Spodoptera frugiperda " + QByteArray::number(n % 50);
    f << quoted("Lagarta-do-cartucho (" + QByteArray::number(n % 13) + "); Lagarta-militar (2)");
    f << "Brasil - Formulador";
    f << kToxic[n % 4];
    f << "Classe III \xc2\x96 Produto Perigoso ao Meio Ambiente"; // U+0096, as the government's file has it
    f << "Não";
    f << (n % 3 ? "true" : "false");
    // Pads with "extra n" fields up to `fields` and then cuts to the first `fields`, so 17 adds
    // two extra fields and 3 keeps only registration, brand and formulation.
    while (f.size() < fields)
        f << "extra " + num;
    f = f.mid(0, fields);
    return f.join(';');
}

qint64 write(const QString& path, const Options& options)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QByteArray buffer;
    if (options.byteOrderMark)
        buffer += "\xef\xbb\xbf";
    if (options.header)
        buffer += header() + "\r\n";
    for (qint64 n = 1; n <= options.lines; ++n) {
        QByteArray text = line(n, options.fields);
        // The two bytes go right after the first ';', so they open the brand field, since the
        // registration never holds ';'. The default of -1 never matches because n starts at 1.
        if (n == options.badUtf8AtLine)
            text.insert(text.indexOf(';') + 1, "\xc3\x28"); // a lead byte without its continuation
        buffer += text + "\r\n";
        // Flushes once the batch passes 1 << 20 bytes, so memory stays bounded for millions of
        // lines. The last partial batch is written after the loop.
        if (buffer.size() > (1 << 20)) {
            file.write(buffer);
            buffer.clear();
        }
    }
    file.write(buffer);
    // Read from the open file after the last write, so it counts the mark, the header and every CR
    // LF.
    return file.size();
}

namespace {

// Always writes the header first. n counts the data lines appended and becomes the answer.
qint64 writeLinesOfSize(const QString& path, qint64 bytes, QByteArray (*lineOf)(qint64))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QByteArray buffer = header() + "\r\n";
    qint64 written = 0;
    qint64 n = 0;
    // `written` holds only flushed bytes, so written + buffer.size() is the file's size so far.
    // The loop stops at the first line that reaches `bytes`, so the file can overshoot by up to
    // one line. A `bytes` no larger than the header gives 0 lines.
    while (written + buffer.size() < bytes) {
        buffer += lineOf(++n) + "\r\n";
        if (buffer.size() > (1 << 20)) {
            written += file.write(buffer);
            buffer.clear();
        }
    }
    file.write(buffer);
    return n;
}

// A fixed integer hash, so the same x always gives the same value. That keeps registryLine
// repeatable across runs without a random generator.
quint32 mix(quint64 x)
{
    quint32 h = quint32(x * 2654435761u + 0x9e3779b9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

// A number below `k`, small ones far more often (the square of a uniform draw).
int skewed(quint64 x, int k)
{
    // u lies in [0, 0.99999], so k * u * u stays below k. For k = 250, every u below 0.5 gives 62
    // or less, so half of all draws land in the lowest quarter of the range.
    const double u = double(mix(x) % 100000) / 100000.0;
    return int(k * u * u);
}

} // namespace

// A captureless lambda converts to the function pointer and supplies line's default field count,
// which a bare &line could not carry.
qint64 writeOfSize(const QString& path, qint64 bytes) { return writeLinesOfSize(path, bytes, [](qint64 n) { return line(n); }); }

QByteArray registryLine(qint64 n)
{
    static const char* const kTopCrops[] = {"Soja",   "Milho",  "Café", "Algodão", "Cana-de-açúcar", "Feijão", "Trigo", "Arroz",
                                            "Batata", "Tomate", "Citros", "Uva",   "Maçã",           "Alface", "Cebola"};
    static const char* const kAllClasses[] = {"Herbicida",          "Inseticida",  "Fungicida",   "Acaricida",
                                              "Inseticida/Acaricida", "Fungicida/Bactericida", "Nematicida",
                                              "Inseticida/Acaricida/Nematicida", "Adjuvante", "Regulador de Crescimento",
                                              "Cupinicida",         "Formicida",   "Moluscicida", "Bactericida",
                                              "Herbicida/Dessecante"};
    constexpr int kCropCount = 250;
    constexpr int kTop = int(std::size(kTopCrops));
    const qint64 product = n / 200;
    const int crop = skewed(quint64(n) * 3 + 1, kCropCount);
    // crop * 37 moves each crop's pests to a different stretch, and the skewed draw below 300
    // picks among them. The sum can reach 249 * 37 + 299 = 9512, and % 3000 folds it into 0 to
    // 2999.
    const int pest = (crop * 37 + skewed(quint64(n) * 5 + 2, 300)) % 3000;
    const QByteArray p = QByteArray::number(product);
    const QByteArray s = QByteArray::number(pest);
    QList<QByteArray> f;
    f << p.rightJustified(6, '0');
    // The tests run in this order, so a product divisible by 11 always gets the accented brand.
    // For example, 77 gives "Álamo 77", while 91 (7 × 13) gets the lower-case "marca 91" ahead of
    // the quoted form.
    if (product % 11 == 0)
        f << "Álamo " + p;
    else if (product % 13 == 0)
        f << "marca " + p;
    else if (product % 7 == 0)
        f << quoted("Marca; \"Especial\" " + p);
    else
        f << "Marca " + p;
    f << "Concentrado Solúvel (SL)";
    f << "glifosato-sal de isopropilamina (480 g/L)";
    f << "Empresa Agrícola Ltda. - São Paulo/SP";
    f << kAllClasses[skewed(quint64(product) * 7 + 3, int(std::size(kAllClasses)))];
    f << "Sistêmico";
    // Crops 0 to 14 use the listed names and higher numbers become "Cultura n". The squared draw
    // makes the named ones the most frequent.
    f << (crop < kTop ? QByteArray(kTopCrops[crop]) : "Cultura " + QByteArray::number(crop));
    f << "Praga scientifica " + s;
    // Pests not divisible by 3 get a quoted list of common names holding ';', and the others get a
    // single bare name.
    f << (pest % 3 ? quoted("Nome comum " + s + " (" + QByteArray::number(pest % 13) + "); Outro nome " + s + " (2)")
                   : "Nome comum " + s);
    f << "Brasil - Formulador";
    f << kToxic[product % 4];
    f << "Classe III \xc2\x96 Produto Perigoso ao Meio Ambiente";
    f << "Não";
    f << (product % 3 ? "true" : "false");
    return f.join(';');
}

qint64 writeRegistryOfSize(const QString& path, qint64 bytes) { return writeLinesOfSize(path, bytes, registryLine); }

} // namespace FitoCsvGenerator
