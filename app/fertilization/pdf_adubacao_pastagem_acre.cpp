/*
 * Builds the pasture fertilization report from an analysis and an AdubacaoPastagemAcreResultado
 * computed elsewhere, then saves it to a file. Unlike the two other fertilization reports, it sets
 * up its own A4 document and heading and draws no RelatorioAdubacaoFrame pieces. Page 1 holds the
 * heading with logo, an optional professional name, the method, configuration, soil P and K, a
 * source table, one block per nutrient and an optional warning. Page 2 holds fixed dose tables for
 * the phase in r.renovacao. The tables are constant text, so only the displayed values come from
 * r.
 */
#include "fertilization/pdf_adubacao_pastagem_acre.h"

#include "common/app_error.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "l10n/localizations.h"
#include "report/recommendation_blocks.h"
#include "report/report_box.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_document.h"
#include "report/report_logo.h"
#include "report/report_metadata.h"
#include "report/report_output.h"
#include "report/report_row.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecommendationBlocks;

namespace {

constexpr double kMargem = 56.6929; // 2 cm
// Used for the nutrient rules, legend text, the source table grid, the closing rule and the source
// line at the foot.
const QColor kCinza(97, 97, 97);
// Grid colour of the phase tables only.
const QColor kLinhaTabela(117, 117, 117);

// Up to two decimals; a value that is not a number prints as 0 rather than
// "nan" (stored rows are read back as they are).
QString numero(double v, const QString& locale)
{
    // Also covers infinities, which print as 0 as well.
    return DoubleFormat::toFormatWithTwoDecimals(std::isfinite(v) ? v : 0.0, locale);
}

ReportBlockPtr texto(const QString& text, double size, bool bold = false, QColor color = QColor(0, 0, 0))
{
    return ReportText::make(text, ReportTextStyle::of(size, bold, color));
}

// Label and value are joined into one plain 12 text, with no bold value as in other reports' label
// lines.
ReportBlockPtr linhaLivre(const QString& label, const QString& valor) { return texto(label + valor, 12); }

// The box pads 6 on each side. The source table sets row padding to 0, so this padding alone
// spaces its cells.
ReportBlockPtr celula(const QString& text, bool bold)
{
    ReportBox::Style s;
    s.padding = QMarginsF(6, 6, 6, 6);
    return ReportBox::make(texto(text, 11, bold), s);
}

// Three lines in one text, split by "\n": dose in kg/ha, application form and recommendation. A
// gap, a grey rule and a gap follow, all returned as one column block. The dose goes through
// numero, so a NaN dose prints 0. The labels are fixed Portuguese, not taken from texts.
ReportBlockPtr nutrienteBloco(const QString& rotulo, double dose, const QString& aplicacao, const QString& observacao,
                              const QString& locale)
{
    const QString linhas = rotulo + u": "_s + numero(dose, locale) + u" kg/ha\n"_s + u"Forma de aplicação: "_s +
                           aplicacao + u"\n"_s + u"Recomendação: "_s + observacao;
    QList<ReportBlockPtr> bloco;
    bloco.append(texto(linhas, 11));
    bloco.append(ReportSpace::make(8));
    bloco.append(ReportRule::make(1, kCinza));
    bloco.append(ReportSpace::make(8));
    return ReportColumn::make(bloco);
}

// The header cells are bold 9 white, centred, on green. Each inner list becomes one centred size 9
// body row, in the given order. Row background is set to an invalid QColor, replacing whatever
// bodyRow put there.
std::shared_ptr<ReportTable> tabelaPadrao(const QStringList& cabecalho, const QList<QStringList>& linhas)
{
    auto tabela = ReportTable::make();
    tabela->setGrid(kLinhaTabela, 0.6);
    tabela->setCellPadding(5);
    QList<ReportBlockPtr> topo;
    for (const QString& t : cabecalho)
        topo.append(ReportText::make(t, ReportTextStyle::of(9, true, ReportColors::white), Qt::AlignHCenter));
    ReportTable::Row header = headerRow(topo);
    header.background = ReportColors::green;
    header.padding = 5;
    tabela->addHeader(header);
    for (const QStringList& linha : linhas) {
        QList<ReportBlockPtr> cells;
        for (const QString& t : linha)
            cells.append(ReportText::make(t, ReportTextStyle::of(9), Qt::AlignHCenter));
        ReportTable::Row row = bodyRow(cells);
        row.background = QColor();
        row.padding = 5;
        tabela->addRow(row);
    }
    return tabela;
}

// Each line is size 8 grey followed by a gap of 2, including after the last line.
ReportBlockPtr legenda(const QStringList& linhas)
{
    QList<ReportBlockPtr> itens;
    for (const QString& l : linhas) {
        itens.append(texto(l, 8, false, kCinza));
        itens.append(ReportSpace::make(2));
    }
    return ReportColumn::make(itens);
}

// Function-local static: built on first call and shared by the renewal and maintenance pages, so
// the returned reference stays valid.
const QStringList& legendaFosforo()
{
    static const QStringList linhas{
        u"¹ Quando a análise de solo não dispuser do resultado de P-rem, utilizar o teor de argila como critério de "
        u"interpretação: argila > 60% = P-rem < 3; argila 51%-60% = P-rem 3-9; argila 36%-50% = P-rem 9,1-18; "
        u"argila 15%-35% = P-rem 18,1-36; argila < 15% = P-rem > 36."_s,
        u"² Fósforo extraído pelo método Mehlich-1."_s,
    };
    return linhas;
}

const QStringList& legendaPotassio()
{
    static const QStringList linhas{u"Dose expressa em K2O (kg/ha)."_s, u"Teor de K no solo expresso em mg/dm³."_s};
    return linhas;
}

// The five P-rem band labels used as the first column of both phosphorus tables. Both phases list
// the bands in the same order, indexed 0 to 4.
const QStringList kPremFaixas{u"< 3,0"_s, u"3,0-9,0"_s, u"9,1-18,0"_s, u"18,1-36,0"_s, u"> 36,0"_s};

// Renewal page: table 2 has seven columns (P-rem band, then content and P2O5 dose for low, medium
// and adequate), and table 3 has three. Every row must carry as many strings as its header.
void tabelasRenovacao(ReportDocument& doc)
{
    doc.add(texto(u"Tabela 2. Doses de fósforo recomendadas para renovação de pastagens, com base no valor de "
                  u"fósforo remanescente (P-rem) e no teor de fósforo no solo."_s,
                  11, true),
            true);
    doc.add(tabelaPadrao({u"P-rem¹ (mg/dm³)"_s, u"Baixa (teor)"_s, u"Baixa (P2O5)"_s, u"Média (teor)"_s,
                          u"Média (P2O5)"_s, u"Adequada (teor)"_s, u"Adequada (P2O5)"_s},
                         {{kPremFaixas[0], u"0-2,0"_s, u"70"_s, u"2,1-2,5"_s, u"40"_s, u"> 2,5"_s, u"0"_s},
                          {kPremFaixas[1], u"0-3,0"_s, u"60"_s, u"3,1-4,0"_s, u"30"_s, u"> 4,0"_s, u"0"_s},
                          {kPremFaixas[2], u"0-4,0"_s, u"50"_s, u"4,1-5,0"_s, u"25"_s, u"> 5,0"_s, u"0"_s},
                          {kPremFaixas[3], u"0-5,0"_s, u"40"_s, u"5,1-6,0"_s, u"20"_s, u"> 6,0"_s, u"0"_s},
                          {kPremFaixas[4], u"0-6,0"_s, u"30"_s, u"6,1-9,0"_s, u"15"_s, u"> 9,0"_s, u"0"_s}}));
    doc.add(ReportSpace::make(6));
    doc.add(legenda(legendaFosforo()));
    doc.add(ReportSpace::make(10));
    doc.add(texto(u"Tabela 3. Doses de potássio recomendadas para renovação de pastagens, com base no teor de K no "
                  u"solo e no tipo de pasto."_s,
                  11, true),
            true);
    doc.add(tabelaPadrao({u"K no solo (mg/dm3)"_s, u"Gramíneas"_s, u"Consorciado"_s},
                         {{u"< 25"_s, u"40"_s, u"60"_s}, {u"25-50"_s, u"20"_s, u"30"_s}, {u"> 50"_s, u"0"_s, u"0"_s}}));
    doc.add(ReportSpace::make(6));
    doc.add(legenda(legendaPotassio()));
}

// Maintenance page: table 4 drops the medium class, leaving five columns. Table 5 splits grasses
// into low and high N, giving four columns.
void tabelasManutencao(ReportDocument& doc)
{
    doc.add(texto(u"Tabela 4. Doses de fósforo recomendadas para manutenção de pastagens, com base no valor de "
                  u"fósforo remanescente (P-rem) e no teor de fósforo no solo."_s,
                  11, true),
            true);
    doc.add(tabelaPadrao({u"P-rem¹ (mg/dm³)"_s, u"Baixa (teor)"_s, u"Baixa (P2O5)"_s, u"Adequada (teor)"_s,
                          u"Adequada (P2O5)"_s},
                         {{kPremFaixas[0], u"0-2,0"_s, u"40"_s, u"> 2,0"_s, u"0"_s},
                          {kPremFaixas[1], u"0-3,0"_s, u"35"_s, u"> 3,0"_s, u"0"_s},
                          {kPremFaixas[2], u"0-4,0"_s, u"30"_s, u"> 4,0"_s, u"0"_s},
                          {kPremFaixas[3], u"0-5,0"_s, u"25"_s, u"> 5,0"_s, u"0"_s},
                          {kPremFaixas[4], u"0-6,0"_s, u"20"_s, u"> 6,0"_s, u"0"_s}}));
    doc.add(ReportSpace::make(6));
    doc.add(legenda(legendaFosforo()));
    doc.add(ReportSpace::make(10));
    doc.add(texto(u"Tabela 5. Doses de potássio recomendadas para manutenção de pastagens, com base no teor de K no "
                  u"solo e no tipo de pasto."_s,
                  11, true),
            true);
    doc.add(tabelaPadrao({u"K no solo (mg/dm3)"_s, u"Gramíneas Baixo N"_s, u"Gramíneas Alto N"_s, u"Consorciado"_s},
                         {{u"< 25"_s, u"40"_s, u"80"_s, u"60"_s},
                          {u"25-50"_s, u"20"_s, u"40"_s, u"30"_s},
                          {u"> 50"_s, u"0"_s, u"0"_s, u"0"_s}}));
    doc.add(ReportSpace::make(6));
    doc.add(legenda(legendaPotassio()));
}

} // namespace

// The generation time comes in as geradoEm, so the same inputs and time always draw the same
// heading.
QByteArray PdfAdubacaoPastagemAcre::desenhar(const AnaliseApi& a, const AdubacaoPastagemAcreResultado& r,
                                             const ProfissionalApi& profissional, const QImage& logo,
                                             const AppLocalizations& texts, const QDateTime& geradoEm)
{
    const QString locale = texts.localeName();
    // Own A4 page with kMargem on each side, and title and author set directly rather than through
    // a shared frame.
    ReportDocument doc(ReportPageFormat::a4(kMargem));
    doc.setTitle(texts.adubacaoPastagemAcreTitulo());
    doc.setAuthor(QString::fromLatin1(ReportMetadata::kAuthor));

    // The heading beside the logo.
    const std::optional<ProprietarioApi> dono = a.propriedade ? a.propriedade->proprietario : std::nullopt;
    // Blank for absent or non-finite values. "ha" is appended regardless, so a missing area prints
    // "ha" alone.
    const auto duasFixas = [&](std::optional<double> v) {
        return v && std::isfinite(*v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
    };
    QList<ReportBlockPtr> cabecalho;
    // An analysis with no id shows 0 in the title's series.
    cabecalho.append(titleAndSerie(texts.relatorioAdubacaoTitulo(), a.id.value_or(0), geradoEm, texts));
    cabecalho.append(lineHeader(texts.relatorioPropriedadeLabel(), a.propriedade ? a.propriedade->nome : QString()));
    cabecalho.append(lineHeader(texts.relatorioProprietarioLabel(), dono ? dono->nome : QString()));
    cabecalho.append(lineHeader(texts.relatorioSolicitanteLabel(), a.solicitante ? a.solicitante->nome : QString()));
    QList<ReportRow::Item> campo;
    // Field name and area share a single row, built from two ReportRow::Item entries.
    campo.append(ReportRow::Item{lineHeader(texts.relatorioCampoLabel(), a.campo ? a.campo->nome : QString()), 3, {}});
    campo.append(ReportRow::Item{
        lineHeader(texts.relatorioAreaCampoLabel(), duasFixas(a.campo ? a.campo->area : std::nullopt) + u"ha"_s), 4, {}});
    cabecalho.append(ReportRow::make(campo));
    cabecalho.append(lineHeader(texts.relatorioAreaAnalisadaLabel(), duasFixas(a.area) + u"ha"_s));
    doc.add(withLogo(cabecalho, logo));

    // The professional: the name only, and only in a customised report.
    doc.add(ReportSpace::make(10));
    // Only a customised report shows the professional. The name appears only when non-blank after
    // trimming, but the gap of 8 is added in every customised case.
    if (profissional.personalizarRelatorio) {
        const QString nome = profissional.nome.trimmed();
        if (!nome.isEmpty()) {
            doc.add(texto(texts.relatorioProfissional(), 12, true), true);
            doc.add(texto(nome, 12));
        }
        doc.add(ReportSpace::make(8));
    }

    // The method, ruled off across the content width.
    const QString metodo = texts.adubacaoPastagemAcreTitulo() + u" - "_s + texts.adubacaoPastagemAcreSubtitulo();
    doc.add(texto(texts.relatorioMetodo(), 12, true), true);
    doc.add(texto(metodo, 12));
    doc.add(ReportSpace::make(5));
    doc.add(ReportRule::make(1, ReportColors::black));
    doc.add(ReportSpace::make(10));

    doc.add(itemResult(metodo), true);
    doc.add(ReportSpace::make(8));
    const QString titulo = a.getTitle();
    // A blank analysis title or field name prints "-" so the line never ends empty.
    doc.add(linhaLivre(u"Análise: "_s, titulo.trimmed().isEmpty() ? u"-"_s : titulo));
    const QString nomeCampo = a.campo ? a.campo->nome : QString();
    doc.add(linhaLivre(u"Campo: "_s, nomeCampo.trimmed().isEmpty() ? u"-"_s : nomeCampo));

    doc.add(ReportSpace::make(16));
    doc.add(itemResult(u"Configuração"_s), true);
    // Each flag of r chooses one of two localized texts. A false renovacao means maintenance,
    // which also decides which tables appear on page 2.
    doc.add(linhaLivre(u"Fase: "_s, r.renovacao ? texts.adubacaoPastagemAcreFaseRenovacao()
                                                : texts.adubacaoPastagemAcreFaseManutencao()));
    doc.add(linhaLivre(u"Pasto: "_s, r.pastoConsorciado ? texts.adubacaoPastagemAcrePastoConsorciado()
                                                        : texts.adubacaoPastagemAcrePastoGramineas()));
    doc.add(linhaLivre(u"Critério: "_s, r.usarPrem ? texts.adubacaoPastagemAcreCriterioPrem()
                                                   : texts.adubacaoPastagemAcreCriterioArgila()));
    doc.add(linhaLivre(u"P-rem utilizado: "_s, numero(r.premUtilizado, locale) + u" mg/dm³"_s));

    doc.add(ReportSpace::make(16));
    doc.add(itemResult(u"Dados da análise"_s), true);
    doc.add(linhaLivre(u"P (solo): "_s, numero(r.pSolo, locale) + u" mg/dm³"_s));
    doc.add(linhaLivre(u"K (solo): "_s, numero(r.kSolo, locale) + u" mg/dm³"_s));

    doc.add(ReportSpace::make(16));
    doc.add(itemResult(u"Fertilizantes"_s), true);
    auto fontes = ReportTable::make();
    fontes->setGrid(kCinza, 0.5);
    ReportTable::Row topo;
    topo.cells = {celula(u"Nome"_s, true), celula(u"Quantidade"_s, true)};
    topo.padding = 0;
    fontes->addHeader(topo);
    // A missing source shows the generic localized label instead of a name. The dose is always
    // printed through numero, so NaN shows as 0 kg/ha.
    const auto linhaFonte = [&](const std::optional<AduboSimplesApi>& fonte, const QString& rotulo, double dose) {
        ReportTable::Row row;
        row.cells = {celula(fonte ? fonte->nome : rotulo, false), celula(numero(dose, locale) + u" kg/ha"_s, false)};
        row.padding = 0;
        fontes->addRow(row);
    };
    linhaFonte(r.fonteN, texts.novaAdubacaoFonteN(), r.doseFonteN);
    linhaFonte(r.fonteP, texts.novaAdubacaoFonteP(), r.doseFonteP);
    linhaFonte(r.fonteK, texts.novaAdubacaoFonteK(), r.doseFonteK);
    doc.add(fontes);

    doc.add(ReportSpace::make(14));
    // The bar travels with the first nutrient.
    doc.add(ReportColumn::make(QList<ReportBlockPtr>{itemResult(u"Recomendação"_s), ReportSpace::make(8)}), true);
    doc.add(nutrienteBloco(u"N"_s, r.doseN, r.aplicacaoN, r.observacaoN, locale));
    doc.add(nutrienteBloco(u"P2O5"_s, r.doseP2O5, r.aplicacaoP, r.observacaoP, locale));
    doc.add(nutrienteBloco(u"K2O"_s, r.doseK2O, r.aplicacaoK, r.observacaoK, locale));
    // Closes the recommendations after the last nutrient block's own rule, with a thinner line.
    doc.add(ReportRule::make(0.5, kCinza, std::nullopt, 4));

    // Here the warning depends only on showsWarning for the professional's report data, without
    // RelatorioAdubacaoFrame::aviso.
    if (showsWarning(profissional.paraRelatorio())) {
        WarningStyle estilo;
        estilo.boxWidth = 400;
        estilo.textSize = 10;
        estilo.gapAfterHeading = 8;
        estilo.gapBeforeLast = 5;
        doc.add(warning(texts.relatorioAdubacaoAvisoTexto(), estilo, texts));
    }
    doc.add(ReportSpace::make(6));
    doc.add(texto(u"Base: Circular Técnica 46 - Embrapa Acre (2014)"_s, 9, false, kCinza));

    // The tables of the phase, on a page of their own.
    doc.newPage();
    doc.add(itemResult(u"Tabelas utilizadas no cálculo"_s), true);
    doc.add(ReportSpace::make(8));
    // renovacao picks tables 2 and 3; otherwise tables 4 and 5 are drawn.
    if (r.renovacao)
        tabelasRenovacao(doc);
    else
        tabelasManutencao(doc);
    return doc.toPdf();
}

// Takes the analysis and result by value, so the coroutine owns its copies across each suspension.
QCoro::Task<QString> PdfAdubacaoPastagemAcre::load(AnaliseApi analise, AdubacaoPastagemAcreResultado resultado)
{
    // Held for the whole report: a change of language meanwhile does not pull
    // the texts away under it.
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    // Reads the professional record once; the same record decides the logo, the name block and the
    // warning.
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    const QSizeF caixaLogo(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide);
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    // The current time is read after the logo await, just before drawing, and appears in the
    // heading.
    const QByteArray pdf =
        desenhar(analise, resultado, profissional, logo, *texts, QDateTime::currentDateTime());
    const QString campo = analise.campo ? analise.campo->nome : QString();
    // The file name comes from arquivo() and the field's name, not from
    // relatorioAdubacaoArquivoPdf as in the other fertilization reports.
    co_return co_await ReportOutput::save(ReportOutput::nome(arquivo(), campo), pdf);
}
