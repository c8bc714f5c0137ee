/*
 * Turns the fields of a vegetable's planting record into display texts through AppLocalizations
 * templates. Numbers have two fixed decimals in the interface locale, and an absent value becomes
 * an empty string inside the template. The image paths are built from the crop name or the region
 * caption.
 */
#include "reference/hortalica_textos.h"

#include "common/app_string.h"
#include "common/double_format.h"
#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

namespace HortalicaTextos {

QString janela(const std::optional<RegiaoPlantio>& regiao, const AppLocalizations& texts)
{
    if (!regiao)
        return texts.hortalicaNaoDisponivel();
    // Not recommended is tested before year-round, so a region with both set shows "Não
    // recomendado".
    if (regiao->naoRecomendado.value_or(false))
        return texts.hortalicaNaoRecomendado();
    if (regiao->anoTodo.value_or(false))
        return texts.hortalicaAnoTodo();
    // A window without one of its months has nothing true to say.
    if (!regiao->inicio || !regiao->fim)
        return texts.hortalicaNaoDisponivel();
    return texts.hortalicaJanela(texts.text(EnumMesOps::rotulo(*regiao->inicio)),
                                 texts.text(EnumMesOps::rotulo(*regiao->fim)));
}

namespace {
QString numero(const std::optional<double>& valor, const AppLocalizations& texts)
{
    // An absent value gives an empty string, which the template still surrounds.
    return valor ? DoubleFormat::toFormatWithFixedTwoDecimals(*valor, texts.localeName()) : QString();
}
} // namespace

QString metros(const std::optional<double>& valor, const AppLocalizations& texts)
{
    return texts.hortalicaMetros(numero(valor, texts));
}

QString colheita(const Colheita& colheita, const AppLocalizations& texts)
{
    const auto inteiro = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); };
    return texts.hortalicaColheitaDias(inteiro(colheita.de), inteiro(colheita.ate));
}

QString producao(const ProducaoM2& producao, const AppLocalizations& texts)
{
    const QString low = numero(producao.de, texts);
    const QString high = numero(producao.ate, texts);
    // Equal bounds or a missing upper bound give one value: 16 and 16 give "16,00". A missing
    // lower bound with an upper bound present gives " - 1,50".
    const QString faixa = (low == high || high.isEmpty()) ? low : low + u" - "_s + high;
    const QString unidade = producao.unidade ? texts.text(EnumUnidadeProducaoOps::rotulo(*producao.unidade)) : QString();
    return texts.hortalicaProducaoPorM2(faixa, unidade);
}

QString imagemCultura(const std::optional<QString>& cultura)
{
    // Accents are removed before lower-casing. An absent crop gives "assets/images/culturas/.png".
    return u"assets/images/culturas/"_s + AppString::toRemoveAccents(cultura.value_or(QString())).toLower() + u".png"_s;
}

QString imagemRegiao(const QString& legenda) { return u"assets/images/regioes/"_s + legenda.toLower() + u".jpg"_s; }

} // namespace HortalicaTextos
