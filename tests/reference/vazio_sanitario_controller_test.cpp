/*
 * Tests a controller that loads a states-and-cities file and several yearly period files through
 * an injected asset reader, then lets the caller pick a document, a state and sometimes a city and
 * look up the matching region's period. Every test builds the controller over in-memory fixtures
 * and must call initController first, since all reading happens there. After that, escolherEstado,
 * escolherCidade and localizaVazio drive the lookup. The results are read from the mostraCidade,
 * mostraPesquisar and mostraPeriodo flags and from the nadaEncontrado and falhaCarregamento
 * signals. The last two tests exercise the JSON reading and the date parser on their own.
 */
#include "reference/ui/vazio_sanitario_controller.h"

#include "l10n/localizations.h"
#include "reference/formato_json_error.h"
#include "reference/leitura_json.h"
#include "support/log_capture.h"

#include <QMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// States file fixture. The Goiás entry has no sigla and null cities, yet the opening test still
// expects it among the state names, so neither field is required for listing.
const char* const kEstadosVazio = R"({"estados": [
  {"sigla": "PR", "nome": "Paraná", "cidades": ["Curitiba", "Londrina", "Cascavel"]},
  {"sigla": "MT", "nome": "Mato Grosso", "cidades": ["Sorriso", "Sinop"]},
  {"sigla": "SP", "nome": "São Paulo", "cidades": ["Campinas"]},
  {"nome": "Goiás", "cidades": null}
]})";

// 2025/2026: Paraná has two regions, Londrina listed in both; Mato Grosso one;
// Goiás a region without a start.
const char* const kVazio2026 = R"([
  {"estado": "Paraná", "regioes": [
    {"regiao": "Região 1", "start": "2025-06-01", "end": "2025-09-15", "cidades": ["Curitiba", "Londrina"]},
    {"regiao": "Região 2", "start": "2025-07-01", "end": "2025-10-10", "cidades": ["Londrina", "Cascavel"]}
  ]},
  {"estado": "Mato Grosso", "regioes": [{"start": "2025-06-15", "end": "2025-09-15"}]},
  {"estado": "Goiás", "regioes": [{"regiao": "Sem datas"}]}
])";

// This is the only period in the 2024/2025 document: São Paulo with a single unnamed region and no
// cities. The document-switching test relies on it to find a period after leaving the latest
// document.
const char* const k2025 = R"([{"estado": "São Paulo", "regioes": [{"start": "2024-06-01", "end": "2024-08-31"}]}])";

using Files = QMap<QString, QByteArray>;

// Keys are the exact asset paths the controller asks for. The 2023 file is an empty array, so that
// document carries no periods and the lookup falls back to the message naming the ordinance.
Files fixtures()
{
    return {{u"assets/others/estados-cidades.json"_s, kEstadosVazio},
            {u"assets/others/estados-cidades-vazio-2026.json"_s, kVazio2026},
            {u"assets/others/estados-cidades-vazio-2025.json"_s, k2025},
            {u"assets/others/estados-cidades-vazio-2023.json"_s, "[]"}};
}

// The map is captured by value, so each controller keeps its own copy even after the test edits or
// drops its local Files.
VazioSanitarioController::AssetReader reader(const Files& files)
{
    return [files](const QString& asset) -> std::optional<QByteArray> {
        // The contains check is required because QMap::value would hand back an empty QByteArray
        // for an unknown key. Tests remove a key to simulate a file that cannot be read, and that
        // must arrive as nullopt.
        if (!files.contains(asset))
            return std::nullopt;
        return files.value(asset);
    };
}

// The pt_BR texts are used to render the period line and the not-found messages the tests compare
// against.
std::unique_ptr<AppLocalizations> pt() { return lookupAppLocalizations(QLocale(u"pt_BR"_s)); }

} // namespace

TEST(VazioSanitarioController, OpeningShowsTheLastDocumentAndNoButton)
{
    VazioSanitarioController c(nullptr, reader(fixtures()));
    QList<bool> loading;
    // Records carregando on every changed emission, so the list shows how many times changed fired
    // during loading and in which state.
    QObject::connect(&c, &VazioSanitarioController::changed, [&] { loading.append(c.carregando); });
    c.initController();
    // Exactly two emissions are expected: one entering the loading state and one leaving it.
    EXPECT_EQ(loading, (QList<bool>{true, false}));
    ASSERT_TRUE(c.documento);
    EXPECT_EQ(c.documento->titulo, u"Portaria 2025/2026"_s);
    EXPECT_EQ(c.documento->safra, u"SOJA - 2025/2026"_s);
    EXPECT_EQ(c.documento->portaria, u"PORTARIA SDA/MAPA Nº 1.271, DE 30 DE ABRIL DE 2025"_s);
    EXPECT_EQ(c.documento->publicacao, u"Publicado em: 05/05/2025 | Edição: 82 | Seção: 1 | Página: 5"_s);
    // Titles come oldest first, while the document opened by default is the last of them.
    EXPECT_EQ(c.titulosDocumentos(),
              (QStringList{u"Portaria 2023/2024"_s, u"Portaria 2024/2025"_s, u"Portaria 2025/2026"_s}));
    // Only Paraná is expected. It has two regions that list cities, whereas Mato Grosso and Goiás
    // each have a single region without cities.
    EXPECT_EQ(c.estadosComCidade, QStringList{u"Paraná"_s});
    EXPECT_EQ(c.nomesEstados(), (QStringList{u"Paraná"_s, u"Mato Grosso"_s, u"São Paulo"_s, u"Goiás"_s}));
    // No state is chosen yet, so neither the city picker nor the search button shows. The state
    // picker is enabled because loading succeeded; compare the failed-load test, where it is not.
    EXPECT_FALSE(c.estado);
    EXPECT_FALSE(c.mostraCidade());
    EXPECT_FALSE(c.mostraPesquisar());
    EXPECT_TRUE(c.podeSelecionarEstado());
}

TEST(VazioSanitarioController, SearchesByStateAndCity)
{
    const auto texts = pt();
    struct Case {
        const char* name;
        QString estado;
        std::optional<QString> cidade;
        bool asksCity;
        std::optional<QString> regiao; // nothing: no period shown
        QString linha;
    };
    // A regiao of nullopt means no period is expected and nadaEncontrado fires once. An empty
    // string means a period is found in a region that has no name, as Mato Grosso's region lacks
    // the regiao key.
    const Case cases[] = {
        {"one region: no city needed", u"Mato Grosso"_s, std::nullopt, false, u""_s,
         u"15 de junho  até  15 de setembro"_s},
        {"several regions: the first listing the city", u"Paraná"_s, u"Londrina"_s, true, u"Região 1"_s,
         u"1 de junho  até  15 de setembro"_s},
        {"several regions: a later region", u"Paraná"_s, u"Cascavel"_s, true, u"Região 2"_s,
         u"1 de julho  até  10 de outubro"_s},
        {"a city in no region", u"Paraná"_s, u"Curitibanos"_s, true, std::nullopt, {}},
        {"a state without entry", u"São Paulo"_s, std::nullopt, false, std::nullopt, {}},
        {"a region without start", u"Goiás"_s, std::nullopt, false, std::nullopt, {}},
    };
    for (const Case& k : cases) {
        // Each case gets a fresh controller so one case's selection cannot leak into the next.
        VazioSanitarioController c(nullptr, reader(fixtures()));
        c.initController();
        c.escolherEstado(k.estado);
        ASSERT_TRUE(c.estado) << k.name;
        EXPECT_EQ(c.mostraCidade(), k.asksCity) << k.name;
        // The search button shows exactly when no city is asked for; a state with several regions
        // withholds it until a city is set.
        EXPECT_EQ(c.mostraPesquisar(), !k.asksCity) << k.name;
        if (k.cidade) {
            // A state of several regions: the picker offers the states file's cities.
            EXPECT_EQ(c.cidadesDoEstado(), (QStringList{u"Curitiba"_s, u"Londrina"_s, u"Cascavel"_s})) << k.name;
            // The city needs no listing in the states file to be searched.
            c.cidade = *k.cidade;
            EXPECT_TRUE(c.mostraPesquisar()) << k.name;
        }
        // The spy is created after initController, so it counts only emissions caused by this
        // lookup.
        QSignalSpy nothing(&c, &VazioSanitarioController::nadaEncontrado);
        c.localizaVazio();
        // This branch takes three kinds of failure: Curitibanos is listed in no region, São Paulo
        // has no entry in the latest document, and Goiás's region has no start.
        if (!k.regiao) {
            EXPECT_FALSE(c.mostraPeriodo()) << k.name;
            // A failed lookup leaves the button visible so the user can search again.
            EXPECT_TRUE(c.mostraPesquisar()) << k.name << ": the button stays";
            EXPECT_EQ(nothing.count(), 1) << k.name;
            continue;
        }
        EXPECT_EQ(nothing.count(), 0) << k.name;
        ASSERT_TRUE(c.mostraPeriodo()) << k.name;
        EXPECT_FALSE(c.mostraPesquisar()) << k.name;
        // Londrina is listed in both Paraná regions and Região 1 is expected, so the first region
        // listing the city wins. Cascavel appears only in Região 2.
        EXPECT_EQ(c.regiao->regiao.value_or(QString()), *k.regiao) << k.name;
        // The line shows the day without a leading zero and the month spelled out in Portuguese,
        // with no year, and two spaces on each side of "até".
        EXPECT_EQ(c.linhaPeriodo(*texts), k.linha) << k.name;
    }
}

TEST(VazioSanitarioController, NothingFoundIsLoggedOnceAndAnsweredWithAMessage)
{
    const auto texts = pt();
    VazioSanitarioController c(nullptr, reader(fixtures()));
    c.initController();
    c.escolherEstado(u"São Paulo"_s);
    // Capture starts after loading, so only entries written by the lookup are counted. Exactly one
    // entry in app.exceptions that names the state is expected.
    LogCapture log;
    c.localizaVazio();
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"São Paulo"_s), 1);
    EXPECT_EQ(c.mensagemNadaEncontrado(*texts),
              u"Nenhum período encontrado para este estado ou cidade neste documento."_s);

    // A document that carries no periods names the ordinance to consult.
    c.escolherDocumento(u"Portaria 2023/2024"_s);
    // Changing document clears the chosen state (see the document-switching test), so it has to be
    // chosen again before searching.
    c.escolherEstado(u"São Paulo"_s);
    c.localizaVazio();
    // When the document has no periods at all, the message embeds its portaria and, in
    // parentheses, its publication line, instead of the generic text.
    EXPECT_EQ(c.mensagemNadaEncontrado(*texts),
              u"Os períodos desta portaria não estão incluídos no aplicativo. Consulte a PORTARIA SDA/MAPA Nº 892, "
              "DE 18 DE SETEMBRO DE 2023 (Publicado em: 20/09/2023 | Edição: 180 | Seção: 1 | Página: 8)."_s);
}

TEST(VazioSanitarioController, ClearingAndChoosingDocuments)
{
    VazioSanitarioController c(nullptr, reader(fixtures()));
    c.initController();
    c.escolherEstado(u"Paraná"_s);
    c.escolherCidade(u"Londrina"_s);
    c.localizaVazio();
    ASSERT_TRUE(c.mostraPeriodo());

    // The same document keeps the selection and reads nothing again.
    QSignalSpy changes(&c, &VazioSanitarioController::changed);
    // Choosing the document that is already open, and passing nullopt, are both expected to emit
    // nothing and keep the found period.
    c.escolherDocumento(u"Portaria 2025/2026"_s);
    c.escolherDocumento(std::nullopt);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(c.mostraPeriodo());

    // Clearing the city removes the period and the button until a city is chosen.
    c.cleanCidade();
    EXPECT_TRUE(c.estado);
    EXPECT_FALSE(c.mostraPeriodo());
    EXPECT_TRUE(c.mostraCidade());
    EXPECT_FALSE(c.mostraPesquisar());
    // Choosing a city brings the button back without any new lookup.
    c.escolherCidade(u"Curitiba"_s);
    EXPECT_TRUE(c.mostraPesquisar());

    // Clearing the state removes the city field too.
    c.cleanEstado();
    EXPECT_FALSE(c.estado);
    EXPECT_FALSE(c.cidade);
    EXPECT_FALSE(c.mostraCidade());
    EXPECT_FALSE(c.mostraPesquisar());

    // Another document clears the selection and keeps the states list.
    c.escolherEstado(u"Paraná"_s);
    // Switching to another document drops the chosen state and recomputes estadosComCidade. It
    // comes back empty because São Paulo, the only state there, has one region without cities.
    c.escolherDocumento(u"Portaria 2024/2025"_s);
    EXPECT_EQ(c.documento->titulo, u"Portaria 2024/2025"_s);
    EXPECT_FALSE(c.estado);
    EXPECT_TRUE(c.estadosComCidade.isEmpty());
    // All four state names remain, since the states file is shared by every document and is not
    // re-read.
    EXPECT_EQ(c.nomesEstados().size(), 4);
    c.escolherEstado(u"São Paulo"_s);
    c.localizaVazio();
    EXPECT_TRUE(c.mostraPeriodo());
}

TEST(VazioSanitarioController, AFileThatBreaksItsFormatFailsTheLoad)
{
    struct Case {
        const char* name;
        QString asset;
        QByteArray content; // empty: the file cannot be read
    };
    // Each case breaks one file. The first seven replace or remove the 2026 document, and the last
    // two replace the states file. Wrong types, a bad date form, the wrong top-level shape,
    // invalid JSON and a missing file are all expected to fail the load.
    const Case cases[] = {
        {"estado is a number", u"assets/others/estados-cidades-vazio-2026.json"_s, R"([{"estado": 41}])"},
        {"regioes is an object", u"assets/others/estados-cidades-vazio-2026.json"_s, R"([{"regioes": {}}])"},
        {"a city is a number", u"assets/others/estados-cidades-vazio-2026.json"_s, R"([{"regioes": [{"cidades": [1]}]}])"},
        {"a date that is no date", u"assets/others/estados-cidades-vazio-2026.json"_s,
         R"([{"regioes": [{"start": "01/06/2025"}]}])"},
        {"top level not an array", u"assets/others/estados-cidades-vazio-2026.json"_s, R"({"estado": "PR"})"},
        {"not JSON", u"assets/others/estados-cidades-vazio-2026.json"_s, "[{"},
        {"missing file", u"assets/others/estados-cidades-vazio-2026.json"_s, {}},
        {"states top level an array", u"assets/others/estados-cidades.json"_s, "[]"},
        {"sigla is a number", u"assets/others/estados-cidades.json"_s, R"({"estados": [{"sigla": 1, "nome": "X"}]})"},
    };
    for (const Case& k : cases) {
        // Fixtures are rebuilt per case so only the one file under test differs from the good set.
        Files files = fixtures();
        // An empty content stands for a missing file: the key is removed, so the reader returns
        // nullopt.
        if (k.content.isEmpty())
            files.remove(k.asset);
        else
            files[k.asset] = k.content;
        VazioSanitarioController c(nullptr, reader(files));
        QSignalSpy failed(&c, &VazioSanitarioController::falhaCarregamento);
        LogCapture log;
        c.initController();
        EXPECT_FALSE(c.carregando) << k.name;
        // Each broken case must emit falhaCarregamento exactly once, end loading, and leave a
        // non-empty error text.
        EXPECT_EQ(failed.count(), 1) << k.name;
        EXPECT_FALSE(c.erroCarregamento.isEmpty()) << k.name;
        // The latest document's title is still selected even though its file failed, so the title
        // is available without a successful read.
        EXPECT_EQ(c.documento->titulo, u"Portaria 2025/2026"_s) << k.name;
        EXPECT_FALSE(c.podeSelecionarEstado()) << k.name;
        // After a failed load, choosing a state is refused and leaves estado empty.
        c.escolherEstado(u"Paraná"_s);
        EXPECT_FALSE(c.estado) << k.name;
    }
}

TEST(VazioSanitarioController, NullsAndMissingKeysAreAbsent)
{
    // Unlike wrong types, which fail the load, null values and missing keys read as absent
    // optionals or empty lists. The entry with no keys at all still yields an element.
    const QList<VazioSanitarioApi> v = VazioSanitarioApi::fromJson(
        R"([{"estado": null, "regioes": null}, {}, {"regioes": [{"start": null, "cidades": null}]}])");
    ASSERT_EQ(v.size(), 3);
    EXPECT_FALSE(v[0].estado);
    EXPECT_TRUE(v[0].regioes.isEmpty());
    ASSERT_EQ(v[2].regioes.size(), 1);
    EXPECT_FALSE(v[2].regioes[0].start);
    EXPECT_TRUE(v[2].regioes[0].cidades.isEmpty());
}

TEST(VazioSanitarioController, DateForms)
{
    struct Case {
        const char* text;
        QDateTime expected; // invalid: refused
    };
    const QDate d(2025, 6, 1);
    // Forms without an offset parse as local time. With Z or a numeric offset the result converts
    // to UTC: midnight at -03:00 becomes 03:00 UTC, and midnight at +0130 becomes 22:30 UTC on the
    // previous day. An impossible day, a slash form, hour 25 and the empty string are refused.
    const Case cases[] = {
        {"2025-06-01", QDateTime(d, QTime(0, 0))},
        {"2025-06-01T08:30", QDateTime(d, QTime(8, 30))},
        {"2025-06-01 08:30:15.250", QDateTime(d, QTime(8, 30, 15, 250))},
        {"2025-06-01T00:00:00Z", QDateTime(d, QTime(0, 0), Qt::UTC)},
        {"2025-06-01T00:00:00-03:00", QDateTime(d, QTime(3, 0), Qt::UTC)},
        {"2025-06-01T00:00:00+0130", QDateTime(QDate(2025, 5, 31), QTime(22, 30), Qt::UTC)},
        {"2025-02-30", {}},
        {"01/06/2025", {}},
        {"2025-06-01T25:00", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const QDateTime parsed = LeituraJson::parseDataHora(QString::fromUtf8(c.text));
        // Validity is compared first, so refused forms skip the equality check, which only means
        // something for valid values.
        EXPECT_EQ(parsed.isValid(), c.expected.isValid()) << c.text;
        if (c.expected.isValid())
            EXPECT_EQ(parsed, c.expected) << c.text;
    }
}
