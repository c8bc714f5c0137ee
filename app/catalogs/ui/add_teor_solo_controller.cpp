/*
 * Holds the soil-variable ranges of one table while they are edited. tipo names the kind (CTC,
 * ARGILA or UNICO), and teores holds the ranges in order, each with its typed texts and the bounds
 * read from them. The page passes typed text through setMin and setMax, which read it with ler.
 * addNivel and salvar run their checks first and show the first failure in a snack bar. Adding
 * needs a closed last range to start the next one from, while saving clay or CTC needs the last
 * range left open.
 */
#include "catalogs/ui/add_teor_solo_controller.h"

#include "catalogs/interpretacao_edicao.h"
#include "catalogs/interpretacao_faixas.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/app_string.h"
#include "common/double_format.h"
#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

QString shown(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithFixedTwoDecimals(*value) : QString();
}

} // namespace

AddTeorSoloController::AddTeorSoloController(QObject* parent) : QObject(parent) {}

void AddTeorSoloController::initController(const NutrienteTabelaInterpretacaoApi& tabela)
{
    nutrienteTabela = tabela;
    teores.clear();
    for (const TeorSolo& teor : tabela.teores) {
        // The kind comes from the stored ranges, and the last one read wins. A table without
        // ranges leaves tipo as it was, which is empty on a new controller.
        tipo = teor.classe;
        TeorSoloInput row;
        row.id = teor.id;
        row.min = teor.min;
        row.max = teor.max;
        row.minText->setText(shown(teor.min));
        row.maxText->setText(shown(teor.max));
        teores.append(row);
    }
    emit changed();
}

void AddTeorSoloController::setTipo(const QString& kind)
{
    tipo = kind;
    teores.clear();
    emit changed();
}

std::optional<QString> AddTeorSoloController::addFailure(const AppLocalizations& texts) const
{
    if (teores.isEmpty())
        return std::nullopt;
    // An empty optional also differs from 0.0, so a blank first minimum refuses a new row too.
    if (teores.first().min != 0.0)
        return texts.interpretacaoTeorSoloErroPrimeiroMinZero();
    const TeorSoloInput& last = teores.last();
    if (!last.max)
        return texts.interpretacaoTeorSoloErroInformeMaxUltima();
    if (!last.min)
        return texts.interpretacaoTeorSoloErroInformeMinUltima();
    if (*last.max < *last.min)
        return texts.interpretacaoTeorSoloErroMaxMaiorQueMin();
    return rangesFailure(texts);
}

std::optional<QString> AddTeorSoloController::rangesFailure(const AppLocalizations& texts) const
{
    // Only clay and CTC have bounds to check; any other kind passes.
    if (tipo != kArgila && tipo != kCtc)
        return std::nullopt;
    // Clay is a share of the soil; a CTC a content like any cation's.
    const ValueRange range = ValueRanges::of(tipo == kArgila ? Quantity::percent : Quantity::cec);
    const QString unit = tipo == kArgila ? QStringLiteral("%") : QString();
    QList<InterpretacaoFaixas::Intervalo> intervalos;
    QList<qsizetype> linhas;
    for (qsizetype i = 0; i < teores.size(); ++i) {
        const TeorSoloInput& row = teores[i];
        if (row.min)
            if (auto failure = ValueRanges::failure(texts, texts.interpretacaoMin(), *row.min, range, unit))
                return failure;
        if (row.max)
            if (auto failure = ValueRanges::failure(texts, texts.interpretacaoMax(), *row.max, range, unit))
                return failure;
        if (row.min && row.max && *row.max < *row.min)
            return texts.interpretacaoTeorSoloErroMaxMaiorQueMin();
        if (row.min) {
            // Only the last range is open upwards; another without its max stands at its min.
            const bool ultima = i == teores.size() - 1;
            // Example: rows 0–15, 15.1–30 and 30.1 with no max give [0,15], [15.1,30] and [30.1,
            // open]. A middle row of 20 with no max would give [20,20]. Rows without a min are
            // left out, and linhas maps each interval back to its row so the message can name it.
            intervalos.append({*row.min, row.max || ultima ? row.max : row.min});
            linhas.append(i);
        }
    }
    if (const auto par = InterpretacaoFaixas::sobreposicao(intervalos))
        return texts.interpretacaoTeorSoloErroSobreposicao(faixaTexto(teores[linhas[par->first]]),
                                                           faixaTexto(teores[linhas[par->second]]));
    return std::nullopt;
}

QString AddTeorSoloController::faixaTexto(const TeorSoloInput& row)
{
    const QString min = row.min ? DoubleFormat::toFormatWithFixedTwoDecimals(*row.min) : QStringLiteral("<");
    return row.max ? min + QStringLiteral(" - ") + DoubleFormat::toFormatWithFixedTwoDecimals(*row.max)
                   : QStringLiteral(">") + min;
}

void AddTeorSoloController::addNivel(QWidget* page)
{
    if (tipo.isEmpty() || tipo == kUnico)
        return;
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    if (const std::optional<QString> failure = addFailure(*texts)) {
        SnackBarApp::show(page, *failure, Status::error);
        return;
    }
    InputStyle::releaseFocus();
    TeorSoloInput row;
    // Bounds are typed with two decimals: the preset stays on that grid.
    row.min = teores.isEmpty() ? 0.0 : std::round((*teores.last().max + 0.1) * 100.0) / 100.0;
    row.minText->setText(DoubleFormat::toFormatWithFixedTwoDecimals(*row.min));
    teores.append(row);
    emit changed();
}

std::optional<double> AddTeorSoloController::ler(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Text with no digit, such as an empty field, blanks or a lone comma, counts as no bound
    // rather than zero.
    if (!std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return AppString::toDoubleReplace(trimmed);
}

void AddTeorSoloController::setMin(qsizetype index, const QString& text)
{
    // Out-of-range indexes are ignored. The typed text stays in the row's controllers; only the
    // value read from it is kept here.
    if (index >= 0 && index < teores.size())
        teores[index].min = ler(text);
}

void AddTeorSoloController::setMax(qsizetype index, const QString& text)
{
    if (index >= 0 && index < teores.size())
        teores[index].max = ler(text);
}

QCoro::Task<> AddTeorSoloController::deleteTipo(QWidget* page, qsizetype index)
{
    QPointer<AddTeorSoloController> self(this);
    const std::function<bool(qint64)> remove = [](qint64 id) {
        return NutrienteTabelaInterpretacaoRepository().deleteTeorSolo(id);
    };
    const bool removed = co_await FormFlow::deleteRow(page, this, &teores, index, remove);
    // Checked after the await: the controller may have been destroyed while the confirmation was
    // open.
    if (!self || !removed)
        co_return;
    emit changed();
}

std::optional<QString> AddTeorSoloController::saveFailure(const AppLocalizations& texts) const
{
    // For clay and CTC the last range must be open upwards, so a last row with a max is refused
    // before the range checks run.
    if ((tipo == kArgila || tipo == kCtc) && !teores.isEmpty() && teores.last().max)
        return texts.interpretacaoTeorSoloErroSemMaxUltima();
    return rangesFailure(texts);
}

QCoro::Task<> AddTeorSoloController::salvar(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue, no stored table or no chosen kind, nothing is saved and nothing is shown.
    if (!texts || !nutrienteTabela.id || tipo.isEmpty())
        co_return;
    if (const std::optional<QString> failure = saveFailure(*texts)) {
        SnackBarApp::show(page, *failure, Status::error);
        co_return;
    }
    // Rows keep their order and their ids; new rows go to the store with an empty id.
    QList<TeorSolo> rows;
    for (const TeorSoloInput& input : teores) {
        TeorSolo teor;
        teor.id = input.id;
        teor.min = input.min;
        teor.max = input.max;
        rows.append(teor);
    }
    if (!InterpretacaoEdicao::salvarTeores(*nutrienteTabela.id, tipo, rows)) {
        FormFlow::writeFailed(page); // logged; the editor stays open and the store as it was
        co_return;
    }
    FormFlow::close(shownPage);
}
