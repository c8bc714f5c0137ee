/*
 * Holds the crop-table form's state and carries out its picks, validation, save and delete. A
 * table without an id counts as new: it collects a list of crops, and each one becomes its own
 * table on save. A stored table holds a single crop on the record itself. Every mutator emits
 * changed so the page redraws. The coroutines guard with QPointer because the controller or the
 * page may be destroyed while a picker or confirmation is awaited.
 */
#include "catalogs/ui/cultura_tabela_interpretacao_controller.h"

#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/interpretacao_copia.h"
#include "catalogs/select_repository_catalogs.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

CulturaTabelaInterpretacaoController::CulturaTabelaInterpretacaoController(QObject* parent) : QObject(parent) {}

void CulturaTabelaInterpretacaoController::initController(const CulturaTabelaInterpretacaoApi& tabela)
{
    culturaTabela = tabela;
    descricao.setText(tabela.descricao);
    emit changed();
}

QString CulturaTabelaInterpretacaoController::culturasTexto() const
{
    // A crop set on the record takes precedence over the list. For a new table with crops A and B
    // chosen and none on the record, the result is "A, B". With neither, it is empty.
    if (culturaTabela.cultura)
        return culturaTabela.cultura->nome;
    QStringList nomes;
    for (const CulturaApi& c : culturas)
        nomes << c.nome;
    return nomes.join(u", "_s);
}

QCoro::Task<> CulturaTabelaInterpretacaoController::setCultura(QWidget* page)
{
    // The controller may be destroyed while the picker is awaited, so results are applied only if
    // self is still alive.
    QPointer<CulturaTabelaInterpretacaoController> self(this);
    if (nova()) {
        MultiPickerList<CulturaApi> list = SelectRepository::selectMultiCultura(culturas);
        const std::optional<QList<CulturaApi>> chosen = co_await pickMany<CulturaApi>(page, std::move(list));
        // A cancelled picker yields no value and leaves the current list as it was.
        if (self && chosen)
            chooseCulturas(*chosen);
        co_return;
    }
    SelectRepository::RecordArgs args;
    // Passes the stored crop's id so the single picker can mark it as selected.
    if (culturaTabela.cultura)
        args.idSelected = culturaTabela.cultura->id;
    PickerList<CulturaApi> list = SelectRepository::selectCultura(args);
    const std::optional<CulturaApi> chosen = co_await pickOne<CulturaApi>(page, std::move(list));
    if (self && chosen)
        chooseCultura(*chosen);
}

void CulturaTabelaInterpretacaoController::chooseCulturas(const QList<CulturaApi>& chosen)
{
    culturas = chosen;
    emit changed();
}

void CulturaTabelaInterpretacaoController::chooseCultura(const CulturaApi& chosen)
{
    culturaTabela.cultura = chosen;
    emit changed();
}

void CulturaTabelaInterpretacaoController::deleteCultura()
{
    culturaTabela.cultura.reset();
    // Clearing resets both forms of the choice, so culturasTexto returns empty whichever mode the
    // table is in.
    culturas.clear();
    emit changed();
}

std::optional<QString> CulturaTabelaInterpretacaoController::firstFailure(const AppLocalizations& texts) const
{
    // A new table only needs at least one crop in the list; the record's single crop is not
    // checked for it.
    if (nova())
        return culturas.isEmpty() ? std::optional<QString>(texts.culturaTabelaErroInformeAoMenosUmaCultura())
                                  : std::nullopt;
    // A stored table fails both when no crop is set and when the crop's name is empty.
    if (!culturaTabela.cultura || culturaTabela.cultura->nome.isEmpty())
        return texts.culturaTabelaErroInformeCultura();
    return std::nullopt;
}

QCoro::Task<> CulturaTabelaInterpretacaoController::saveTabela(QWidget* page)
{
    // The page is held in a QPointer so that the later close and failure calls see null if the
    // page has gone.
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    if (nova()) {
        // A table without a group falls back to a default-constructed group.
        const GrupoTabelaInterpretacaoApi grupo = culturaTabela.grupo.value_or(GrupoTabelaInterpretacaoApi());
        // novasTabelas writes one table per chosen crop, all with the typed description. If it
        // fails, the form stays open as typed.
        if (!InterpretacaoCopia::novasTabelas(grupo, culturas, culturaTabela.descricao)) {
            FormFlow::writeFailed(shown); // logged; the form stays as it is
            co_return;
        }
        FormFlow::close(shown);
        co_return;
    }
    if (!CulturaTabelaInterpretacaoRepository().insertApi(culturaTabela)) {
        FormFlow::writeFailed(shown); // logged by the repository; the form stays as it is
        co_return;
    }
    // Closes the page and hands back the record as it was saved.
    FormFlow::closeWith(shown, culturaTabela);
}

QCoro::Task<> CulturaTabelaInterpretacaoController::deleteTable(QWidget* page)
{
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    // The lambda captures a copy of the record as it is now, so edits made while the confirmation
    // is open do not change what gets deleted.
    deletion.remove = [record = culturaTabela] { return CulturaTabelaInterpretacaoRepository().deleteApi(record); };
    if (co_await FormFlow::confirmThenDelete(page, std::move(deletion)))
        FormFlow::close(shown);
}
