/*
 * Holds the copy screen's state and runs its pickers and the copy itself. initController takes the
 * source crop table, starts the target group as the source's own group and empties the crop list.
 * Each picker replaces one part of that state and emits changed so the page rebuilds. salvar
 * passes the table, group and crops to InterpretacaoCopia::copiar in one call and closes the page
 * only on success.
 */
#include "catalogs/ui/copiar_cultura_tabela_controller.h"

#include "catalogs/interpretacao_copia.h"
#include "catalogs/select_repository_catalogs.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

CopiarCulturaTabelaController::CopiarCulturaTabelaController(QObject* parent) : QObject(parent) {}

void CopiarCulturaTabelaController::initController(const CulturaTabelaInterpretacaoApi& fonte)
{
    culturaTabela = fonte;
    // A source with no group starts with an empty group record.
    grupoTabela = fonte.grupo.value_or(GrupoTabelaInterpretacaoApi());
    culturas.clear();
    emit changed();
}

QString CopiarCulturaTabelaController::culturasTexto() const
{
    QStringList nomes;
    for (const CulturaApi& c : culturas)
        nomes << c.nome;
    return nomes.join(u", "_s);
}

QCoro::Task<> CopiarCulturaTabelaController::selectCulturas(QWidget* page)
{
    // The controller may be destroyed while the picker is open. After resuming, the self check
    // stops any use of a dead object, and a cancelled picker (nullopt) leaves the crops as they
    // were.
    QPointer<CopiarCulturaTabelaController> self(this);
    // The crops already chosen are passed in so the picker shows them as selected.
    MultiPickerList<CulturaApi> list = SelectRepository::selectMultiCultura(culturas);
    const std::optional<QList<CulturaApi>> chosen = co_await pickMany<CulturaApi>(page, std::move(list));
    if (!self || !chosen)
        co_return;
    culturas = *chosen;
    emit changed();
}

QCoro::Task<> CopiarCulturaTabelaController::selectGrupo(QWidget* page)
{
    QPointer<CopiarCulturaTabelaController> self(this);
    SelectRepository::RecordArgs args;
    args.idSelected = grupoTabela.id;
    PickerList<GrupoTabelaInterpretacaoApi> list = SelectRepository::selectGrupoInterpretacao(args);
    // Resets insertForm, so this group picker offers no way to create a new group.
    list.insertForm.reset();
    const std::optional<GrupoTabelaInterpretacaoApi> chosen =
        co_await pickOne<GrupoTabelaInterpretacaoApi>(page, std::move(list));
    if (!self || !chosen)
        co_return;
    grupoTabela = *chosen;
    emit changed();
}

QCoro::Task<> CopiarCulturaTabelaController::salvar(QWidget* page)
{
    // Guards the page as well, since FormFlow acts on it after the copy.
    QPointer<QWidget> shown(page);
    if (!InterpretacaoCopia::copiar(culturaTabela, grupoTabela, culturas)) {
        FormFlow::writeFailed(shown); // logged; the screen stays open and nothing of the copy is stored
        co_return;
    }
    FormFlow::close(shown);
}
