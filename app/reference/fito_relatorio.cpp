/*
 * Builds what is needed to fetch one registry report: which report a product class asks for, the
 * report server's address with its query, a file name made from crop and scientific name, and the
 * path inside a folder. The caller chains them in that order: tipoPara, then endereco, then
 * nomeArquivo, whose result goes to caminhoDentro to get the path the download writes.
 */
#include "reference/fito_relatorio.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace FitoRelatorio {

namespace {

// Only unreserved characters stay literal, so "&" becomes %26 and a space becomes %20; a name can
// never add its own query items. The encoded bytes are ASCII, so Latin-1 decoding keeps them
// unchanged.
QString valor(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

} // namespace

// The comparison is exact and case-sensitive, so "herbicida" or "Herbicida " gives the pest
// report.
Tipo tipoPara(const QString& classe) { return classe == u"Herbicida"_s ? Tipo::plantaDaninha : Tipo::praga; }

QUrl endereco(const QString& host, Tipo tipo, const QString& nomeCientifico, const QString& codCultura)
{
    QString query;
    // The weed report takes no crop code; the pest report sends it, possibly empty, as
    // p_id_cultura.
    if (tipo == Tipo::plantaDaninha)
        query = u"agrofit_cons&planta_daninha.rdf&p_nm_cientifico="_s + valor(nomeCientifico) +
                u"&p_nm_vulgar=&paramform=no"_s;
    else
        query = u"agrofit_cons&pragas.rdf&p_cs_praga=&p_id_praga=&p_nm_cientifico="_s + valor(nomeCientifico) +
                u"&p_nm_vulgar=&p_id_cultura="_s + valor(codCultura) + u"&paramform=no"_s;
    QString base = host;
    while (base.endsWith(u'/'))
        base.chop(1);
    QUrl url(base + u"/reports/rwservlet"_s, QUrl::StrictMode);
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QString nomeArquivo(const QString& cultura, const QString& nomeCientifico)
{
    QString nome = cultura + u"-"_s + nomeCientifico;
    // Example: "Soja" and "Euschistus heros" give "Soja-Euschistus_heros.pdf".
    for (QChar& c : nome)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.'))
            c = u'_';
    // A leading dot is kept only when it is not first: ".x" becomes "_x".
    if (nome.startsWith(u'.'))
        nome[0] = u'_';
    const QString extensao = u".pdf"_s;
    // The stem is cut to kMaxNome minus 4, which is 116 characters, so the ".pdf" suffix always
    // fits.
    if (nome.size() > kMaxNome - extensao.size())
        nome.truncate(kMaxNome - extensao.size());
    // A cut may split a surrogate pair: drop its half.
    if (!nome.isEmpty() && nome.back().isHighSurrogate())
        nome.chop(1);
    return nome + extensao;
}

std::optional<QString> caminhoDentro(const QString& folder, const QString& nome)
{
    // A name with "/" or that is "." or ".." is refused before any path is built.
    if (folder.isEmpty() || nome.isEmpty() || nome.contains(u'/') || nome == u"."_s || nome == u".."_s)
        return std::nullopt;
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + u"/"_s + nome);
    // The parent folder of the cleaned path must be the cleaned folder itself. Example: folder
    // "/tmp/app/" and name "a.pdf" give "/tmp/app/a.pdf", whose parent is "/tmp/app", so it is
    // returned.
    if (QFileInfo(path).absolutePath() != base)
        return std::nullopt;
    return path;
}

} // namespace FitoRelatorio
