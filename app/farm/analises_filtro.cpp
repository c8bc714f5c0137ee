#include "farm/analises_filtro.h"

#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/int_format.h"
#include "common/keyed_order.h"
#include "l10n/localizations.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace AnalisesFiltro {

namespace {

QDateTime inicioDoDia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

void ordena(QList<AnaliseApi>& analises)
{
    // A date's key: its clock fields to the second.
    struct Chave {
        bool semData;
        qint64 dia;
        int segundo;
    };
    KeyedOrder::sort(
        analises,
        [](const AnaliseApi& a) {
            const QDateTime& d = a.data;
            const bool valida = d.isValid();
            return Chave{!valida, valida ? d.date().toJulianDay() : 0,
                         valida ? d.time().msecsSinceStartOfDay() / 1000 : 0};
        },
        [](const Chave& a, const Chave& b) {
            if (a.semData || b.semData)
                return a.semData && !b.semData;
            return std::tie(a.dia, a.segundo) > std::tie(b.dia, b.segundo);
        });
}

QString texto(const AnaliseApi& a, const QString& chave)
{
    if (chave == kProdutor)
        return a.propriedade && a.propriedade->proprietario ? a.propriedade->proprietario->nome : QString();
    if (chave == kPropriedade)
        return a.propriedade ? a.propriedade->nome : QString();
    if (chave == kSolicitante)
        return a.solicitante ? a.solicitante->nome : QString();
    if (chave == kCampo)
        return a.campo ? a.campo->nome : QString();
    return QString();
}

QStringList textosPesquisa(const AnaliseApi& a)
{
    QStringList list;
    list << (a.id ? u"#"_s + IntFormat::toCountFormatNumber(*a.id) : u"#"_s);
    list << (a.id ? QString::number(*a.id) : QString());
    for (const QString& chave : {kProdutor, kPropriedade, kSolicitante, kCampo})
        list << texto(a, chave);
    list << (a.area ? DoubleFormat::toFormatWithFixedTwoDecimals(*a.area) : QString());
    list << (a.data.isValid() ? DateTimeFormat::toFormatddMMyyyy(a.data) : QString());
    list << (a.data.isValid() ? DateTimeFormat::toFormatddMMyyyyHHmm(a.data) : QString());
    return list;
}

namespace {

bool contemNormalizada(const AnaliseApi& a, const QString& q)
{
    for (const QString& text : textosPesquisa(a))
        if (text.toLower().contains(q))
            return true;
    return false;
}

// Between two texts of one analysis: nobody types it, so no search finds a
// match that runs from one text into the next.
constexpr QChar kSeparador(0x1F);

} // namespace

bool correspondePesquisa(const AnaliseApi& a, const QString& pesquisa)
{
    const QString q = Pesquisa::normaliza(pesquisa);
    return q.isEmpty() || contemNormalizada(a, q);
}

// Preparing the texts of thousands of analyses: names lower-cased once each,
// each area written once, and two texts left out because another one holds
// them (the comparison never looks across texts): the number is the end of
// "#0012", and the short date the start of the date with hours.
struct Pesquisa::Preparo {
    QHash<QString, QString> minusculas;
    // By the value's bits (a NaN is one key too).
    QHash<quint64, QString> areas;
    // Whether the date with hours starts with the short date in this language.
    std::optional<bool> curtaNaLonga;
    QString idioma;

    // Appends the text lower case, as QString::toLower writes it. Latin-1
    // texts (the names of Portuguese and Spanish speakers) are lowered in
    // place: there the capitals are A-Z and U+00C0-U+00DE but U+00D7, each
    // 0x20 below its small letter. Other texts go through toLower, once each
    // (names repeat down a list).
    void acrescenta(QString& out, const QString& text)
    {
        for (const QChar c : text)
            if (c.unicode() > 0xFF) {
                auto it = minusculas.constFind(text);
                if (it == minusculas.cend())
                    it = minusculas.insert(text, text.toLower());
                out += *it;
                return;
            }
        const qsizetype inicio = out.size();
        out += text;
        for (QChar* c = out.data() + inicio, *fim = out.data() + out.size(); c != fim; ++c) {
            const char16_t u = c->unicode();
            if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
                *c = QChar(char16_t(u + 0x20));
        }
    }

    QString texto(const AnaliseApi& a)
    {
        QString out;
        out.reserve(96);
        const auto add = [this, &out](const QString& text) {
            if (!out.isEmpty())
                out += kSeparador;
            acrescenta(out, text);
        };
        add(a.id ? u"#"_s + IntFormat::toCountFormatNumber(*a.id) : u"#"_s);
        // "#-005" does not hold "-5".
        if (!a.id || *a.id < 0)
            add(a.id ? QString::number(*a.id) : QString());
        for (const QString& chave : {kProdutor, kPropriedade, kSolicitante, kCampo})
            add(AnalisesFiltro::texto(a, chave));
        if (a.area) {
            const quint64 chave = std::bit_cast<quint64>(*a.area);
            auto it = areas.constFind(chave);
            if (it == areas.cend())
                it = areas.insert(chave, DoubleFormat::toFormatWithFixedTwoDecimals(*a.area, idioma));
            add(*it);
        } else {
            add(QString());
        }
        if (!a.data.isValid()) {
            add(QString());
            add(QString());
            return out;
        }
        const QString longa = DateTimeFormat::toFormatddMMyyyyHHmm(a.data, idioma);
        if (!curtaNaLonga || !*curtaNaLonga) {
            const QString curta = DateTimeFormat::toFormatddMMyyyy(a.data, idioma);
            if (!curtaNaLonga)
                curtaNaLonga = longa.startsWith(curta);
            if (!*curtaNaLonga)
                add(curta);
        }
        add(longa);
        return out;
    }
};

Pesquisa::Pesquisa(QList<AnaliseApi> analises)
    : m_analises(std::move(analises)), m_preparo(std::make_shared<Preparo>())
{
}

QString Pesquisa::normaliza(const QString& pesquisa) { return pesquisa.trimmed().toLower(); }

bool Pesquisa::corresponde(int posicao, const QString& q) const
{
    if (q.isEmpty())
        return true;
    if (posicao < 0 || posicao >= m_analises.size())
        return false;
    if (q.contains(kSeparador))
        return contemNormalizada(m_analises.at(posicao), q);
    if (posicao >= m_textos.size())
        prepara(int(m_analises.size()));
    return m_textos.at(posicao).contains(q);
}

bool Pesquisa::prepara(int quantas) const
{
    if (m_textos.isEmpty())
        m_textos.reserve(m_analises.size());
    if (m_textos.size() == m_analises.size())
        return true;
    // The language the texts are written in, as textosPesquisa takes it (a
    // slice run while idle must not throw when there is no catalogue yet).
    const std::shared_ptr<const AppLocalizations> catalogo = LocalizationScope::instance().catalogue();
    const QString idioma = catalogo ? catalogo->localeName() : QString();
    if (m_preparo->idioma != idioma) {
        m_preparo->areas.clear();
        m_preparo->curtaNaLonga.reset();
        m_preparo->idioma = idioma;
    }
    for (; quantas > 0 && m_textos.size() < m_analises.size(); --quantas)
        m_textos.append(m_preparo->texto(m_analises.at(m_textos.size())));
    return m_textos.size() == m_analises.size();
}

bool noPeriodo(const AnaliseApi& a, const ResultadoFiltroDinamico& f)
{
    if (f.tipoData == TipoFiltroDataDinamico::todos)
        return true;
    if (!a.data.isValid())
        return false;
    const QDateTime& d = a.data;
    switch (f.tipoData) {
    case TipoFiltroDataDinamico::todos:
        return true;
    case TipoFiltroDataDinamico::dia:
        return !f.dataReferencia || d.date() == f.dataReferencia->date();
    case TipoFiltroDataDinamico::semana: {
        if (!f.dataReferencia)
            return true;
        const QDate ref = f.dataReferencia->date();
        const QDateTime monday = inicioDoDia(ref.addDays(-(ref.dayOfWeek() - 1)));
        return d > monday.addMSecs(-1) && d < monday.addSecs(604800);
    }
    case TipoFiltroDataDinamico::mes:
        return !f.dataReferencia ||
               (d.date().year() == f.dataReferencia->date().year() &&
                d.date().month() == f.dataReferencia->date().month());
    case TipoFiltroDataDinamico::intervaloPersonalizado:
        if (f.dataInicial && d < inicioDoDia(f.dataInicial->date()))
            return false;
        if (f.dataFinal && d > QDateTime(f.dataFinal->date(), QTime(23, 59, 59, 999)))
            return false;
        return true;
    }
    return true;
}

bool correspondeValores(const AnaliseApi& a, const ResultadoFiltroDinamico& f)
{
    for (const QString& chave : {kProdutor, kPropriedade, kSolicitante, kCampo}) {
        const QString valor = f.valores.value(chave);
        if (valor.trimmed().isEmpty())
            continue;
        if (texto(a, chave).toLower() != valor.toLower())
            return false;
    }
    return true;
}

QList<AnaliseApi> filtra(const QList<AnaliseApi>& analises, const QString& pesquisa, const ResultadoFiltroDinamico& f)
{
    QList<AnaliseApi> shown;
    for (const AnaliseApi& a : analises)
        if (correspondePesquisa(a, pesquisa) && noPeriodo(a, f) && correspondeValores(a, f))
            shown.append(a);
    return shown;
}

QStringList opcoes(const QList<AnaliseApi>& analises, const QString& chave)
{
    QStringList list;
    QSet<QString> seen;
    for (const AnaliseApi& a : analises) {
        const QString text = texto(a, chave).trimmed();
        if (text.isEmpty() || seen.contains(text))
            continue;
        seen.insert(text);
        list.append(text);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& x, const QString& y) { return x.toLower() < y.toLower(); });
    return list;
}

} // namespace AnalisesFiltro
