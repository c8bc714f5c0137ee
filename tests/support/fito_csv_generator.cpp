#include "support/fito_csv_generator.h"

#include <QFile>
#include <QList>

namespace FitoCsvGenerator {

namespace {

const char* const kCrops[] = {"Soja", "Milho", "Café", "Algodão", "Soja OGM", "Cana-de-açúcar", "Feijão", "Trigo"};
const char* const kClasses[] = {"Herbicida", "Inseticida", "Fungicida", "Inseticida/Acaricida", "Acaricida"};
const char* const kToxic[] = {"Categoria 4 - Produto Pouco Tóxico", "Categoria 5 - Improvável de Causar Dano Agudo",
                              "Medianamente Tóxico", "Não Classificado"};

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
        if (n == options.badUtf8AtLine)
            text.insert(text.indexOf(';') + 1, "\xc3\x28"); // a lead byte without its continuation
        buffer += text + "\r\n";
        if (buffer.size() > (1 << 20)) {
            file.write(buffer);
            buffer.clear();
        }
    }
    file.write(buffer);
    return file.size();
}

qint64 writeOfSize(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QByteArray buffer = header() + "\r\n";
    qint64 written = 0;
    qint64 n = 0;
    while (written + buffer.size() < bytes) {
        buffer += line(++n) + "\r\n";
        if (buffer.size() > (1 << 20)) {
            written += file.write(buffer);
            buffer.clear();
        }
    }
    file.write(buffer);
    return n;
}

} // namespace FitoCsvGenerator
