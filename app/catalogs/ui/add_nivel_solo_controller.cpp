/*
 * Holds the class rows of one interpretation table while they are edited. initController copies
 * the table's classes into input rows, and addNivel, setNivelCritico and deleteNivel change that
 * list; each change emits changed so the page redraws. salvar checks the rows with firstFailure,
 * stores them all through InterpretacaoEdicao and closes the editor. The row order of niveis is
 * the order handed to the store.
 */
#include "catalogs/ui/add_nivel_solo_controller.h"

#include "catalogs/interpretacao_edicao.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

AddNivelSoloController::AddNivelSoloController(QObject* parent) : QObject(parent) {}

void AddNivelSoloController::initController(const NutrienteTabelaInterpretacaoApi& tabela)
{
    nutrienteTabela = tabela;
    niveis.clear();
    for (const NivelSolo& nivel : tabela.niveis) {
        NivelSoloInput row;
        row.id = nivel.id;
        row.nome->setText(nivel.nivel);
        row.critico = nivel.nivelCritico;
        niveis.append(row);
    }
    emit changed();
}

void AddNivelSoloController::addNivel()
{
    InputStyle::releaseFocus();
    niveis.append(NivelSoloInput());
    // The page reads focoEm on its next render to focus the new row's name field, then clears it.
    focoEm = niveis.size() - 1;
    emit changed();
}

void AddNivelSoloController::setNivelCritico(qsizetype index)
{
    // An index outside the list leaves no row critical.
    for (qsizetype i = 0; i < niveis.size(); ++i)
        niveis[i].critico = i == index;
    emit changed();
}

QCoro::Task<> AddNivelSoloController::deleteNivel(QWidget* page, qsizetype index)
{
    QPointer<AddNivelSoloController> self(this);
    const std::function<bool(qint64)> remove = [](qint64 id) {
        return NutrienteTabelaInterpretacaoRepository().deleteNivelSolo(id);
    };
    const bool removed = co_await FormFlow::deleteRow(page, this, &niveis, index, remove);
    // Checked after the await: the controller may have been destroyed while the confirmation was
    // open, so self must hold before any member is touched.
    if (!self || !removed)
        co_return;
    focoEm.reset();
    emit changed();
}

std::optional<QString> AddNivelSoloController::firstFailure(const AppLocalizations& texts) const
{
    bool critico = false;
    for (const NivelSoloInput& row : niveis) {
        // Empty names are checked first, row by row. With no rows at all, the loop finds no
        // critical mark and the critical-level message is returned.
        if (row.nome->text().isEmpty())
            return texts.interpretacaoErroInformeNomeClasses();
        critico = critico || row.critico;
    }
    if (!critico)
        return texts.interpretacaoErroDefinaNivelCritico();
    return std::nullopt;
}

QCoro::Task<> AddNivelSoloController::salvar(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue or a stored table id, nothing is checked, stored or shown.
    if (!texts || !nutrienteTabela.id)
        co_return;
    if (const std::optional<QString> failure = firstFailure(*texts)) {
        SnackBarApp::show(page, *failure, Status::error);
        co_return;
    }
    QList<NivelSolo> rows;
    for (const NivelSoloInput& row : niveis) {
        NivelSolo nivel;
        nivel.id = row.id;
        nivel.nivel = row.nome->text();
        nivel.nivelCritico = row.critico;
        rows.append(nivel);
    }
    if (!InterpretacaoEdicao::salvarNiveis(*nutrienteTabela.id, rows)) {
        FormFlow::writeFailed(shown); // logged; the editor stays open and the store as it was
        co_return;
    }
    // Copies each row's id, as rows holds it after the store call, back into niveis by position,
    // bounded by both sizes.
    for (qsizetype i = 0; i < rows.size() && i < niveis.size(); ++i)
        niveis[i].id = rows[i].id;
    FormFlow::close(shown);
}
