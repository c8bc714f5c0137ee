/*
 * Holds the group the form edits and saves it. initController either starts a fresh group with a
 * new v4 uuid and no default flag, or copies a given record into the group and both text
 * controllers. saveInterpretacao checks firstFailure, inserts through the repository and closes
 * the page with the group.
 */
#include "catalogs/ui/novo_grupo_tabela_interpretacao_controller.h"

#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "common/uuid_generate.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

NovoGrupoTabelaInterpretacaoController::NovoGrupoTabelaInterpretacaoController(QObject* parent) : QObject(parent) {}

void NovoGrupoTabelaInterpretacaoController::initController(const std::optional<GrupoTabelaInterpretacaoApi>& record)
{
    if (!record) {
        grupo = GrupoTabelaInterpretacaoApi();
        grupo.uuid = UuidGenerate::newUuidV4();
        grupo.isDefault = false;
        return;
    }
    grupo = *record;
    nome.setText(grupo.nome);
    descricao.setText(grupo.descricao);
    emit changed();
}

std::optional<QString> NovoGrupoTabelaInterpretacaoController::firstFailure(const AppLocalizations& texts) const
{
    // Only an empty name fails; a name of spaces passes.
    if (grupo.nome.isEmpty())
        return texts.informeONome();
    return std::nullopt;
}

QCoro::Task<> NovoGrupoTabelaInterpretacaoController::saveInterpretacao(QWidget* page)
{
    // The guarded pointer becomes null if the page is destroyed, so the closing calls can tell the
    // page is gone.
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    if (!GrupoTabelaInterpretacaoRepository().insertApi(grupo)) {
        FormFlow::writeFailed(shown); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::closeWith(shown, grupo);
}
