/*
 * Builds the pieces that the fertilization reports share on one ReportDocument. documento makes
 * the A4 document and sets its title and author. cabecalho adds the header column with the logo
 * beside it, and aviso adds the warning when the profile asks for it. linhaFonte builds one source
 * line. A caller starts from documento, then adds the header, its own body and the warning to that
 * same document.
 */
#include "fertilization/relatorio_adubacao_frame.h"

#include "catalogs/catalog_label_helper.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "l10n/localizations.h"
#include "report/professional_block.h"
#include "report/report_document.h"
#include "report/report_metadata.h"
#include "report/report_space.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace RelatorioAdubacaoFrame {

ReportDocument documento(const AppLocalizations& texts)
{
    ReportDocument doc(ReportPageFormat::a4(56.6929));
    doc.setTitle(texts.relatorioAdubacaoTitulo());
    doc.setAuthor(QString::fromLatin1(ReportMetadata::kAuthor));
    return doc;
}

void cabecalho(ReportDocument& doc, const AdubacaoApi& a, const ProfissionalApi& profissional, const QImage& logo,
               const AppLocalizations& texts, double espacoAbaixo)
{
    QList<ReportBlockPtr> column;
    column.append(RecommendationBlocks::titleAndSerie(texts.relatorioAdubacaoTitulo(), a.id, a.dataCriacao, texts));
    // The professional block is added only when make returns a block; with a null result the
    // column lacks it, which is the case espacoAbaixo can pad so the column matches the logo.
    if (ReportBlockPtr bloco = ProfessionalBlock::make(profissional.paraRelatorio(), texts))
        column.append(bloco);
    column.append(ReportText::make(texts.adubacaoResultadoTipoAdubacao(), ReportTextStyle::of(12, true)));
    column.append(ReportText::make(CatalogLabelHelper::tipoAdubacaoLabel(texts, a.tipoAdubacao), ReportTextStyle::of(12)));
    // A zero or negative gap adds nothing, so the default of 0 leaves the column as built.
    if (espacoAbaixo > 0)
        column.append(ReportSpace::make(espacoAbaixo));
    doc.add(RecommendationBlocks::withLogo(column, logo));
}

void aviso(ReportDocument& doc, const ProfissionalApi& profissional, const RecommendationBlocks::WarningStyle& style,
           const AppLocalizations& texts)
{
    // The warning is given to addAtPageBottom instead of flowing after the body, and only when
    // showsWarning accepts the profile's report data.
    if (RecommendationBlocks::showsWarning(profissional.paraRelatorio()))
        doc.addAtPageBottom(RecommendationBlocks::warning(texts.relatorioAdubacaoAvisoTexto(), style, texts));
}

ReportBlockPtr linhaFonte(const QString& nome, std::optional<double> dose, bool naoCalculavel, const QString& locale,
                          double alturaLinha)
{
    QList<ReportText::Run> runs;
    runs.append(ReportText::Run{nome, ReportTextStyle::of(12).withLineHeight(alturaLinha)});
    if (!naoCalculavel) {
        // A missing dose, or a NaN or infinite one, prints no number, so the line still ends in "
        // kg/ha" after ": ". With naoCalculavel, none of these runs is added.
        const QString valor =
            dose && std::isfinite(*dose) ? DoubleFormat::toFormatWithFixedTwoDecimals(*dose, locale) : QString();
        runs.append(ReportText::Run{u": "_s, ReportTextStyle::of(12)});
        runs.append(ReportText::Run{valor + u" kg/ha"_s, ReportTextStyle::of(14, true)});
    }
    return ReportText::make(runs);
}

} // namespace RelatorioAdubacaoFrame
