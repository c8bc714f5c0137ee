/*
 * Builds the professional block as a column: an optional heading and name pair, an optional row
 * with the degree and registration, and a closing space. Each field is trimmed first, so a field
 * that holds only whitespace counts as blank.
 */
#include "report/professional_block.h"

#include "l10n/localizations.h"
#include "report/report_column.h"
#include "report/report_row.h"
#include "report/report_space.h"
#include "report/report_text.h"

using namespace Qt::StringLiterals;

namespace ProfessionalBlock {

ReportBlockPtr make(const ReportProfessional& p, const AppLocalizations& texts, double size)
{
    // Callers get a null pointer here and must leave the block out.
    if (!p.personalizarRelatorio)
        return nullptr;
    QList<ReportBlockPtr> column;
    const QString nome = p.nome.trimmed();
    if (!nome.isEmpty()) {
        column.append(ReportText::make(texts.relatorioProfissional(), ReportTextStyle::of(size, true)));
        column.append(ReportText::make(nome, ReportTextStyle::of(size)));
    }
    const QString formacao = p.formacao.trimmed();
    const QString registro = p.registro.trimmed();
    QList<ReportRow::Item> row;
    if (!formacao.isEmpty())
        row.append(ReportRow::Item{ReportText::make(formacao, ReportTextStyle::of(size)), 0, std::nullopt});
    // The separator needs both sides: a registration alone gives a row with just that text.
    if (!formacao.isEmpty() && !registro.isEmpty())
        row.append(ReportRow::Item{ReportText::make(u"|"_s, ReportTextStyle::of(size)), 0, std::nullopt});
    if (!registro.isEmpty())
        row.append(ReportRow::Item{ReportText::make(registro, ReportTextStyle::of(size)), 0, std::nullopt});
    if (!row.isEmpty())
        column.append(ReportRow::make(row, 10));
    // This is added even when nothing else is, so a customised profile with every field blank
    // still yields a 10 pt column.
    column.append(ReportSpace::make(10));
    return ReportColumn::make(column);
}

} // namespace ProfessionalBlock
