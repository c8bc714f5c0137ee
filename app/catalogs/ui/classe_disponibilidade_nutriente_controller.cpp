/*
 * Drives the interpretation-matrix screen for one nutrient table. initController copies the table
 * and reloads it by id, emitting `changed` before and after the read so the page can show loading.
 * The class, range and cell editors are pushed onto navigation, and the table is read again when
 * the push finishes. Choosing or clearing an extractor is written at once and restored in memory
 * if the write fails, and both do nothing once the table has cells. Deleting asks first, then
 * removes the table and closes the screen.
 */
#include "catalogs/ui/classe_disponibilidade_nutriente_controller.h"

#include "catalogs/interpretacao_edicao.h"
#include "catalogs/interpretacao_matriz.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "catalogs/ui/add_nivel_solo_page.h"
#include "catalogs/ui/add_teor_solo_page.h"
#include "catalogs/ui/add_valor_classe_nutriente_page.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "kit/modal_confirm_action.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

ClasseDisponibilidadeNutrienteController::ClasseDisponibilidadeNutrienteController(QObject* parent) : QObject(parent) {}

void ClasseDisponibilidadeNutrienteController::initController(const NutrienteTabelaInterpretacaoApi& tabela)
{
    nutrienteTabela = tabela;
    getNutriente();
}

void ClasseDisponibilidadeNutrienteController::getNutriente()
{
    loading = true;
    emit changed();
    // A table without an id is never read; loading still toggles and `changed` fires twice.
    if (nutrienteTabela.id) {
        if (std::optional<NutrienteTabelaInterpretacaoApi> stored =
                NutrienteTabelaInterpretacaoRepository().selectById(*nutrienteTabela.id))
            nutrienteTabela = std::move(*stored);
        else if (RepositoryGuard::lastFailure()) // logged by the repository
            if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
                emit falha(texts->registroErroCarregar());
    }
    loading = false;
    emit changed();
}

bool ClasseDisponibilidadeNutrienteController::temValores() const { return !nutrienteTabela.valores.isEmpty(); }

QCoro::Task<> ClasseDisponibilidadeNutrienteController::openThenReload(QWidget* page, QWidget* editor)
{
    QPointer<ClasseDisponibilidadeNutrienteController> self(this);
    // Resumes once the push completes; the guard skips the reload if the controller was destroyed
    // meanwhile.
    co_await Nav::push(page, editor);
    if (self)
        getNutriente();
}

QCoro::Task<> ClasseDisponibilidadeNutrienteController::cadastrarNiveisSolo(QWidget* page)
{
    // The editor receives a copy of the table as it is now.
    return openThenReload(page, new AddNivelSoloPage(nutrienteTabela));
}

QCoro::Task<> ClasseDisponibilidadeNutrienteController::cadastrarTeoresSolo(QWidget* page)
{
    return openThenReload(page, new AddTeorSoloPage(nutrienteTabela));
}

QCoro::Task<bool> ClasseDisponibilidadeNutrienteController::escolherExtrator(QWidget* page)
{
    QPointer<ClasseDisponibilidadeNutrienteController> self(this);
    QPointer<QWidget> shown(page);
    PickerList<ExtratorApi> list = SelectRepository::selectExtrator();
    const std::optional<ExtratorApi> chosen = co_await pickOne<ExtratorApi>(page, std::move(list));
    if (!self || !chosen)
        co_return false;
    // The old extractor is kept so a failed write can restore the in-memory table to what the
    // store holds.
    const std::optional<ExtratorApi> before = nutrienteTabela.extrator;
    nutrienteTabela.extrator = *chosen;
    if (!NutrienteTabelaInterpretacaoRepository().insertApi(nutrienteTabela)) {
        nutrienteTabela.extrator = before;
        FormFlow::writeFailed(shown); // logged by the repository
        co_return false;
    }
    // `changed` is emitted only on success; a failure returns false with the table restored.
    emit changed();
    co_return true;
}

QCoro::Task<> ClasseDisponibilidadeNutrienteController::setExtrator(QWidget* page)
{
    // Once the table has cells the extractor is locked, and the call returns without any message.
    if (temValores())
        co_return;
    co_await escolherExtrator(page);
}

void ClasseDisponibilidadeNutrienteController::cleanExtrator(QWidget* page)
{
    if (temValores())
        return;
    const std::optional<ExtratorApi> before = nutrienteTabela.extrator;
    nutrienteTabela.extrator.reset();
    if (!NutrienteTabelaInterpretacaoRepository().insertApi(nutrienteTabela)) {
        nutrienteTabela.extrator = before;
        FormFlow::writeFailed(page); // logged by the repository; the extractor stays
    }
    // Emitted even after a failed write, so the page redraws the restored extractor.
    emit changed();
}

QCoro::Task<> ClasseDisponibilidadeNutrienteController::addGValorClasseDisponibilidade(QWidget* page)
{
    QPointer<ClasseDisponibilidadeNutrienteController> self(this);
    QPointer<QWidget> shown(page);
    // An extractor that is missing or has no id must be chosen first. A dismissed picker, a
    // destroyed controller or a closed page ends the task.
    if (!nutrienteTabela.extrator || !nutrienteTabela.extrator->id) {
        const bool chosen = co_await escolherExtrator(page);
        if (!chosen || !self || !FormFlow::isShown(shown))
            co_return;
    }
    // The editor is built after any choice, so it receives the table with its extractor.
    QWidget* editor = new AddValorClasseNutrientePage(nutrienteTabela);
    co_await openThenReload(page, editor);
}

QCoro::Task<> ClasseDisponibilidadeNutrienteController::deleteTabela(QWidget* page)
{
    QPointer<QWidget> shown(page);
    QPointer<ClasseDisponibilidadeNutrienteController> self(this);
    const std::optional<QString> title;
    const std::optional<QString> subtitle;
    const std::optional<bool> answer = co_await ModalConfirmAction::confirmDelete(page, title, subtitle);
    // Only an explicit yes proceeds, and a table without an id has nothing stored to remove.
    if (answer != true || !self || !nutrienteTabela.id)
        co_return;
    // On failure the screen stays open and the in-memory table is unchanged.
    if (!InterpretacaoEdicao::excluirTabela(*nutrienteTabela.id)) {
        FormFlow::writeFailed(shown); // logged; the screen stays open and the store as it was
        co_return;
    }
    FormFlow::close(shown);
}
