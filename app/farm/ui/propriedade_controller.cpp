/*
 * Keeps the property form's record and runs its owner picker, owner creation, save and delete. The
 * page starts these coroutines from its buttons. Each one holds QPointer guards to the page and to
 * this controller, because either may be gone once an awaited picker, page or confirmation
 * returns. The changed signal tells the page to render again after the record moves. In
 * savePropriedadeApi, validation through firstFailure runs before the insert.
 */
#include "farm/ui/propriedade_controller.h"

#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "db/ui/select_picker.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/ui/proprietario_page.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

PropriedadeController::PropriedadeController(QObject* parent) : QObject(parent) {}

// With no record, a blank property gets a fresh v4 uuid and the text controllers are left as they
// are. With a record, both texts are copied into their controllers and changed is emitted so the
// page shows the loaded values.
void PropriedadeController::initController(const std::optional<PropriedadeApi>& record)
{
    if (!record) {
        propriedade = PropriedadeApi();
        propriedade.uuid = UuidGenerate::newUuidV4();
        return;
    }
    propriedade = *record;
    nome.setText(propriedade.nome);
    cidade.setText(propriedade.cidade);
    emit changed();
}

QCoro::Task<> PropriedadeController::setProprietario(QWidget* page)
{
    QPointer<QWidget> shown(page);
    QPointer<PropriedadeController> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    PickerList<Proprietario> list;
    list.title = texts ? texts->proprietarioTitulo() : QString();
    list.isList = true;
    const RecordList<Proprietario> proprietarios = ProprietarioRepository().select();
    list.leftOut = proprietarios.leftOut();
    // Each owner becomes an item keyed by its numeric id as text, so id 7 gives "7". An owner with
    // no id gets no key, and an empty name is shown as "-".
    for (const Proprietario& p : proprietarios) {
        ItemModal<Proprietario> item;
        item.id = p.id ? std::optional<QString>(QString::number(*p.id)) : std::nullopt;
        item.title = p.nome.isEmpty() ? u"-"_s : p.nome;
        item.value = p;
        list.items.append(std::move(item));
    }
    // The current owner's id preselects its row, so the picker opens on what is already chosen.
    if (propriedade.proprietario && propriedade.proprietario->id)
        list.idSelected = QString::number(*propriedade.proprietario->id);
    // If the page was closed while the list was being built, no picker opens.
    if (!FormFlow::isShown(shown))
        co_return;
    const std::optional<Proprietario> chosen = co_await pickOne<Proprietario>(page, std::move(list));
    // The controller may have been destroyed while the picker was open. Writing to the record then
    // would touch a deleted object.
    if (!self)
        co_return;
    if (chosen)
        propriedade.proprietario = chosen->toApi();
    else
        propriedade.proprietario.reset();
    emit changed();
}

QCoro::Task<> PropriedadeController::cadastraProprietario(QWidget* page)
{
    QPointer<PropriedadeController> self(this);
    InputStyle::releaseFocus();
    const std::optional<ProprietarioApi> novo = co_await Nav::push<ProprietarioApi>(page, new ProprietarioPage);
    if (!self)
        co_return;
    // novo is empty when the owner page is left without saving. changed is still emitted, so the
    // page renders again either way.
    if (novo && !propriedade.proprietario)
        propriedade.proprietario = *novo;
    emit changed();
}

std::optional<QString> PropriedadeController::firstFailure(const AppLocalizations& texts) const
{
    // The name is the only check: an empty name yields texts.informeONome(), and any other name
    // passes.
    if (propriedade.nome.isEmpty())
        return texts.informeONome();
    return std::nullopt;
}

QCoro::Task<> PropriedadeController::savePropriedadeApi(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a loaded catalogue nothing happens. FormFlow::passes receives the failure message or
    // none, and the write is tried only when it returns true.
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // These three fields are reset on every save, so whatever record came in is written with
    // isDefault false and both keys empty.
    propriedade.isDefault = false;
    propriedade.i18nKey = QString();
    propriedade.baseCode = QString();
    if (!PropriedadeRepository().insert(propriedade)) {
        FormFlow::writeFailed(shown);
        co_return; // the form stays as it is
    }
    FormFlow::closeWith(shown, propriedade);
}

QCoro::Task<> PropriedadeController::deletePropriedade(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->propriedadeConfirmarExclusaoSubtitulo() : QString();
    // The deletion waits for the user's answer. A refusal leaves the page open and the record
    // untouched.
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    if (!confirmed)
        co_return;
    // A property without an id was never stored, so the repository is skipped and the page just
    // closes. A stored one whose delete fails keeps the page open after the failure notice.
    if (propriedade.id && !PropriedadeRepository().deleteFromAllRegister(propriedade)) {
        FormFlow::writeFailed(shown);
        co_return;
    }
    FormFlow::close(shown);
}
