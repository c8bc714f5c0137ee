/*
 * Tests the vegetable planting-season table and its text output: the whole table from getTabelas,
 * individual records, the fromMap readers for single JSON entries, and the HortalicaTextos labels
 * with locale-dependent number formats. find looks up a crop by name, records a test failure when
 * the crop is missing, and returns an empty record in that case.
 */
#include "reference/epoca_plantio_hortalica.h"

#include "l10n/localizations.h"
#include "reference/epocas_plantio_hortalicas.h"
#include "reference/formato_json_error.h"
#include "reference/hortalica_textos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const EpocaPlantioHortalica& find(const QList<EpocaPlantioHortalica>& list, const QString& name)
{
    for (const EpocaPlantioHortalica& h : list)
        if (h.cultura == name)
            return h;
    // A static empty record lets a reference be returned after the failure has been recorded.
    static const EpocaPlantioHortalica none;
    ADD_FAILURE() << "no " << name.toStdString();
    return none;
}

// Parses the literal and unwraps the result with value(); every literal passed here is valid JSON.
JsonValue json(const char* text) { return Json::parse(QByteArray(text)).value(); }

} // namespace

TEST(EpocaPlantioHortalica, TheTableReadsInItsOrder)
{
    const QList<EpocaPlantioHortalica> a = EpocaPlantioHortalica::getTabelas();
    const QList<EpocaPlantioHortalica> b = EpocaPlantioHortalica::getTabelas();
    ASSERT_EQ(a.size(), 48);
    EXPECT_EQ(a.first().cultura, u"Abóbora"_s);
    EXPECT_EQ(a.last().cultura, u"Tomate mesa"_s);
    // Two loads hold equal contents in separate storage, checked by address and by the crop at
    // index 20.
    EXPECT_NE(&a.first(), &b.first()); // new records each time
    EXPECT_EQ(b[20].cultura, a[20].cultura);

    // The totals come from 48 crops × 5 regions = 240 region entries: 182 with both months set, 37
    // marked all year, and 21 not recommended, which adds up to 240.
    int windows = 0, anoTodo = 0, naoRecomendado = 0;
    for (const EpocaPlantioHortalica& h : a) {
        ASSERT_TRUE(h.epocaPlantio && h.espacamento && h.colheita && h.producaoM2) << h.cultura->toStdString();
        for (const auto& r : {h.epocaPlantio->sul, h.epocaPlantio->sudeste, h.epocaPlantio->nordeste,
                              h.epocaPlantio->centroOeste, h.epocaPlantio->norte}) {
            ASSERT_TRUE(r);
            windows += r->inicio && r->fim;
            anoTodo += r->anoTodo.value_or(false);
            naoRecomendado += r->naoRecomendado.value_or(false);
        }
        EXPECT_TRUE(h.producaoM2->unidade) << h.cultura->toStdString();
    }
    EXPECT_EQ(windows, 182);
    EXPECT_EQ(anoTodo, 37);
    EXPECT_EQ(naoRecomendado, 21);
}

TEST(EpocaPlantioHortalica, RecordsOfTheTable)
{
    const QList<EpocaPlantioHortalica> list = EpocaPlantioHortalica::getTabelas();
    // The Abóbora south window runs from OUT to FEV, across the year end, while Alho in the
    // north-east starts and ends in MAI.
    const RegiaoPlantio& abCo = *find(list, u"Abóbora"_s).epocaPlantio->centroOeste;
    EXPECT_EQ(abCo.anoTodo, true);
    EXPECT_EQ(abCo.naoRecomendado, false);
    EXPECT_FALSE(abCo.inicio || abCo.fim);
    const RegiaoPlantio& alfaceSul = *find(list, u"Alface de verão"_s).epocaPlantio->sul;
    EXPECT_EQ(alfaceSul.anoTodo, true);
    EXPECT_FALSE(alfaceSul.naoRecomendado);
    const RegiaoPlantio& abSul = *find(list, u"Abóbora"_s).epocaPlantio->sul;
    EXPECT_EQ(abSul.inicio, EnumMes::OUT);
    EXPECT_EQ(abSul.fim, EnumMes::FEV);
    const RegiaoPlantio& alhoNe = *find(list, u"Alho"_s).epocaPlantio->nordeste;
    EXPECT_EQ(alhoNe.inicio, EnumMes::MAI);
    EXPECT_EQ(alhoNe.fim, EnumMes::MAI);

    struct Producao {
        const char* cultura;
        double de, ate;
        EnumUnidadeProducao unidade;
    };
    // de and ate are compared exactly; equal values stand for a single figure rather than a range.
    const Producao producoes[] = {
        {"Chicória", 16.0, 16.0, EnumUnidadeProducao::PES},
        {"Couve", 1.6, 1.6, EnumUnidadeProducao::MOLHOS},
        {"Milho-verde", 5.0, 6.0, EnumUnidadeProducao::ESPIGAS},
        {"Tomate mesa", 5.0, 10.0, EnumUnidadeProducao::KG},
    };
    for (const Producao& p : producoes) {
        const ProducaoM2& got = *find(list, QString::fromUtf8(p.cultura)).producaoM2;
        EXPECT_EQ(got.de, p.de) << p.cultura;
        EXPECT_EQ(got.ate, p.ate) << p.cultura;
        EXPECT_EQ(got.unidade, p.unidade) << p.cultura;
    }
    const Espacamento& ervilha = *find(list, u"Ervilha grão"_s).espacamento;
    EXPECT_DOUBLE_EQ(*ervilha.entreLinhas, 0.25);
    EXPECT_DOUBLE_EQ(*ervilha.entrePlantas, 0.07);
    EXPECT_EQ(find(list, u"Gengibre"_s).colheita->ate, 300);
}

TEST(EpocaPlantioHortalica, ReadersOfSingleEntries)
{
    // Month codes in any case; units only in capitals.
    for (const char* code : {R"({"inicio": "out", "fim": "Out"})", R"({"inicio": "OUT", "fim": "oUt"})"}) {
        // Month codes match in any letter case, while an unknown code leaves inicio empty and a
        // lower-case unit such as kg is not read.
        const RegiaoPlantio r = RegiaoPlantio::fromMap(json(code));
        EXPECT_EQ(r.inicio, EnumMes::OUT) << code;
        EXPECT_EQ(r.fim, EnumMes::OUT) << code;
    }
    EXPECT_FALSE(RegiaoPlantio::fromMap(json(R"({"inicio": "xyz"})")).inicio);
    EXPECT_FALSE(ProducaoM2::fromMap(json(R"({"de": 1, "ate": 2, "unidade": "kg"})")).unidade);
    EXPECT_EQ(ProducaoM2::fromMap(json(R"({"de": 16, "ate": 16, "unidade": "PES"})")).de, 16.0);

    // A missing part stays absent, the others intact.
    const EpocaPlantioHortalica h = EpocaPlantioHortalica::fromMap(
        json(R"({"cultura": "X", "colheita": {"de": 10, "ate": 20}, "espacamento": null})"));
    EXPECT_EQ(h.cultura, u"X"_s);
    // A null espacamento and the missing keys leave their optionals empty; only cultura and
    // colheita are filled.
    EXPECT_FALSE(h.producaoM2 || h.epocaPlantio || h.espacamento);
    EXPECT_EQ(h.colheita->ate, 20);

    // A value of the wrong kind stops the reading.
    for (const char* bad : {R"({"cultura": 5})", R"({"colheita": {"de": 1.5}})", R"({"producaoM2": []})",
                            R"({"epocaPlantio": {"sul": {"anoTodo": "sim"}}})", R"({"espacamento": {"entreLinhas": "1"}})"})
        EXPECT_THROW(EpocaPlantioHortalica::fromMap(json(bad)), FormatoJsonError) << bad;
}

TEST(HortalicaTextos, SheetTexts)
{
    const auto pt = lookupAppLocalizations(QLocale(u"pt_BR"_s));
    const auto en = lookupAppLocalizations(QLocale(u"en_US"_s));
    const QList<EpocaPlantioHortalica> list = EpocaPlantioHortalica::getTabelas();
    // A pointer to member selects one region of the crop's EpocaPlantio, so a single helper can
    // format any region.
    const auto janela = [&](const char* cultura, std::optional<RegiaoPlantio> EpocaPlantio::*regiao) {
        return HortalicaTextos::janela(find(list, QString::fromUtf8(cultura)).epocaPlantio.value().*regiao, *pt);
    };
    // Not recommended and all year print fixed words. A one-month window still prints both ends,
    // Maio a Maio, and a missing region prints N/A.
    EXPECT_EQ(janela("Acelga", &EpocaPlantio::nordeste), u"Não recomendado"_s);
    EXPECT_EQ(janela("Acelga", &EpocaPlantio::norte), u"Abril a Junho"_s);
    EXPECT_EQ(janela("Abóbora", &EpocaPlantio::sul), u"Outubro a Fevereiro"_s);
    EXPECT_EQ(janela("Abóbora", &EpocaPlantio::centroOeste), u"Ano todo"_s);
    EXPECT_EQ(janela("Alho", &EpocaPlantio::nordeste), u"Maio a Maio"_s);
    EXPECT_EQ(HortalicaTextos::janela(std::nullopt, *pt), u"N/A"_s);

    struct Case {
        const char* cultura;
        QString producao;
    };
    // Production uses two decimals: equal de and ate print one number, while different ones print
    // a range, such as 1,00 - 1,50 for Abóbora.
    const Case producoes[] = {
        {"Alface de verão", u"16,00 pés / m²"_s},
        {"Couve", u"1,60 molhos / m²"_s},
        {"Milho-verde", u"5,00 - 6,00 espigas / m²"_s},
        {"Tomate mesa", u"5,00 - 10,00 kg / m²"_s},
        {"Abóbora", u"1,00 - 1,50 kg / m²"_s},
    };
    for (const Case& c : producoes)
        EXPECT_EQ(HortalicaTextos::producao(*find(list, QString::fromUtf8(c.cultura)).producaoM2, *pt), c.producao)
            << c.cultura;
    ProducaoM2 semUnidade{1.0, 1.5, std::nullopt};
    // A missing unit leaves two spaces before the slash, and a missing ate prints only de.
    EXPECT_EQ(HortalicaTextos::producao(semUnidade, *pt), u"1,00 - 1,50  / m²"_s);
    ProducaoM2 semAte{2.0, std::nullopt, EnumUnidadeProducao::KG};
    EXPECT_EQ(HortalicaTextos::producao(semAte, *pt), u"2,00 kg / m²"_s);

    const Espacamento& ervilha = *find(list, u"Ervilha grão"_s).espacamento;
    EXPECT_EQ(HortalicaTextos::metros(ervilha.entreLinhas, *pt), u"0,25 m"_s);
    EXPECT_EQ(HortalicaTextos::metros(ervilha.entrePlantas, *pt), u"0,07 m"_s);
    // A missing value prints only the unit with its leading space.
    EXPECT_EQ(HortalicaTextos::metros(std::nullopt, *pt), u" m"_s);
    // English numbers, Portuguese words.
    EXPECT_EQ(HortalicaTextos::metros(2.5, *en), u"2.50 m"_s);
    EXPECT_EQ(HortalicaTextos::janela(find(list, u"Abóbora"_s).epocaPlantio->sul, *en), u"Outubro a Fevereiro"_s);
    EXPECT_EQ(HortalicaTextos::producao(*find(list, u"Couve"_s).producaoM2, *en), u"1.60 molhos / m²"_s);
    EXPECT_EQ(HortalicaTextos::colheita(*find(list, u"Abóbora"_s).colheita, *pt), u"90 - 120 dias"_s);

    // Crop image paths lowercase the name and drop accents but keep spaces and hyphens; a missing
    // name leaves just .png. Region images use .jpg.
    EXPECT_EQ(HortalicaTextos::imagemCultura(u"Abóbora"_s), u"assets/images/culturas/abobora.png"_s);
    EXPECT_EQ(HortalicaTextos::imagemCultura(u"Couve-flor de verão"_s),
              u"assets/images/culturas/couve-flor de verao.png"_s);
    EXPECT_EQ(HortalicaTextos::imagemCultura(std::nullopt), u"assets/images/culturas/.png"_s);
    EXPECT_EQ(HortalicaTextos::imagemRegiao(u"Centro-Oeste"_s), u"assets/images/regioes/centro-oeste.jpg"_s);
}
