/*
 * Checks how ItensAdubacao turns the different fertilization records into list rows, and that
 * ordenar sorts those rows newest first. It also checks the name round trip of
 * EnMetodoAdubacaoOps. Complete records and the two tabled kinds take their crop from different
 * fields, while pasture rows always show a fixed crop name. A record with no change date is dated
 * with the moment passed in.
 */
#include "fertilization/en_metodo_adubacao.h"
#include "fertilization/item_adubcao.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a crop with only its name and base code set, which is all the row builders read here.
CulturaApi cultura(const QString& nome, const QString& baseCode)
{
    CulturaApi c;
    c.nome = nome;
    c.baseCode = baseCode;
    return c;
}

} // namespace

TEST(ItemAdubcao, KindsDatesAndCropsNewestFirst)
{
    const AppLocalizationsPt texts;
    // agora is later than every change date below, so the undated pasture row sorts first. The
    // order is pasture (05-02 07:00), maintenance (05-01 10:00), complete (05-01 09:00), then
    // correction (2023).
    const QDateTime agora(QDate(2024, 5, 2), QTime(7, 0));
    AdubacaoCompletaApi completa;
    completa.id = 3;
    completa.cultura = cultura(u"Milho"_s, u"milho"_s);
    completa.dataAlteracao = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    // A maintenance names the crop of its export row, a correction that of its table.
    AdubacaoApi manutencao;
    manutencao.id = 8;
    CulturaExportacaoApi exportacao;
    exportacao.cultura = cultura(u"Soja"_s, u"soja"_s);
    manutencao.culturaExportacao = exportacao;
    manutencao.dataAlteracao = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    AdubacaoApi correcao;
    correcao.id = 9;
    CulturaTabelaInterpretacaoApi tabela;
    // An empty base code gives a row with no base code at all, as checked for index 3 below.
    tabela.cultura = cultura(u"Café"_s, {});
    correcao.culturaTabelaInterpretacao = tabela;
    correcao.dataAlteracao = QDateTime(QDate(2023, 1, 1), QTime(0, 0));
    AdubacaoPastagemAcreApi pastagem; // no change date: dated now
    pastagem.id = 12;

    // The pasture builder takes no texts, because its crop name and kind label do not depend on a
    // crop.
    QList<ItemAdubcao> itens{ItensAdubacao::completa(completa, texts, agora),
                             ItensAdubacao::tabelada(manutencao, texts, agora),
                             ItensAdubacao::tabelada(correcao, texts, agora), ItensAdubacao::pastagem(pastagem, agora)};
    ItensAdubacao::ordenar(itens);
    ASSERT_EQ(itens.size(), 4);
    // Each expected row is listed in sorted order, so entry i is compared with itens[i].
    const struct {
        qint64 id;
        const char* tipo;
        const char* cultura;
        const char* imagem;
    } esperado[] = {
        {12, "Acre", "Pastagens", "assets/images/acre.png"},
        {8, "Tabelada", "Soja", "assets/images/table.png"},
        {3, "Completa", "Milho", "assets/images/lupa.png"},
        {9, "Tabelada", "Café", "assets/images/table.png"},
    };
    for (int i = 0; i < 4; ++i) {
        // Streaming i names the failing position in the gtest message.
        EXPECT_EQ(itens[i].id, esperado[i].id) << i;
        EXPECT_EQ(itens[i].tipo, QString::fromUtf8(esperado[i].tipo)) << i;
        EXPECT_EQ(itens[i].nomeCultura, QString::fromUtf8(esperado[i].cultura)) << i;
        EXPECT_EQ(itens[i].imagem, QString::fromUtf8(esperado[i].imagem)) << i;
    }
    EXPECT_EQ(itens[0].data, agora);
    EXPECT_EQ(itens[1].baseCodeCultura, u"soja"_s);
    // The pasture row has no crop, so it has no base code.
    EXPECT_FALSE(itens[0].baseCodeCultura);
    EXPECT_FALSE(itens[3].baseCodeCultura);

    // Without a crop: no name (the list shows "Sem cultura").
    EXPECT_FALSE(ItensAdubacao::tabelada(AdubacaoApi(), texts, agora).nomeCultura);
    EXPECT_FALSE(ItensAdubacao::completa(AdubacaoCompletaApi(), texts, agora).nomeCultura);
}

// name gives lowercase identifiers. fromName matches case-sensitively, so "Manual" yields no
// value.
TEST(EnMetodoAdubacao, NamesInTheDialogsOrder)
{
    EXPECT_EQ(EnMetodoAdubacaoOps::name(EnMetodoAdubacao::tabela), u"tabela"_s);
    EXPECT_EQ(EnMetodoAdubacaoOps::name(EnMetodoAdubacao::avancada), u"avancada"_s);
    EXPECT_EQ(EnMetodoAdubacaoOps::name(EnMetodoAdubacao::manual), u"manual"_s);
    EXPECT_EQ(EnMetodoAdubacaoOps::fromName(u"manual"_s), EnMetodoAdubacao::manual);
    EXPECT_FALSE(EnMetodoAdubacaoOps::fromName(u"Manual"_s));
}
