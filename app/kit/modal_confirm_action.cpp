/*
 * Builds the application's yes-or-no dialogs. Each public function picks the red warning look or
 * the blue information look. It fills the title, subtitle and two button captions from the
 * localization catalogue or from the caller, then hands the dialog to ask(). ask() awaits
 * OverlayDialog::run, copies the dialog's optional answer into the task result and schedules the
 * dialog's deletion.
 */
#include "kit/modal_confirm_action.h"

#include "kit/confirm_dialog.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QPointer>

namespace {

QCoro::Task<std::optional<bool>> ask(ConfirmDialog* dialog)
{
    // The dialog can be destroyed while the coroutine is suspended. The guard detects that case,
    // and the result is then nullopt, the same as a dismissal.
    QPointer<ConfirmDialog> guard(dialog);
    co_await OverlayDialog::run(dialog);
    if (!guard)
        co_return std::nullopt;
    const std::optional<bool> answer = guard->answer();
    // The answer is copied out before deletion is requested. Deletion happens once control returns
    // to the event loop.
    guard->deleteLater();
    co_return answer;
}

// The red question of what cannot be undone: a delete, a discard.
ConfirmDialog::Look warningLook()
{
    ConfirmDialog::Look look;
    look.icon = MaterialIcon::warningAmber;
    look.iconColor = Style::warningIcon;
    look.titleColor = Style::errorText;
    look.actionColor = Style::errorText;
    // Width caps differ by kind: 450 for warnings, 560 for offer() and 500 for confirm().
    look.maxWidth = 450;
    return look;
}

// The blue look of a question or notice that changes nothing by itself.
ConfirmDialog::Look infoLook(MaterialIcon::Code icon, int maxWidth)
{
    ConfirmDialog::Look look;
    look.icon = icon;
    look.iconColor = Style::infoStrong;
    look.titleColor = Style::infoTitle;
    look.actionColor = Style::infoStrong;
    look.maxWidth = maxWidth;
    return look;
}

} // namespace

QCoro::Task<std::optional<bool>> ModalConfirmAction::confirmDelete(QWidget* context, std::optional<QString> title,
                                                                   std::optional<QString> subTitle)
{
    const AppLocalizations& texts = t();
    const ConfirmDialog::Look look = warningLook();
    // value_or only replaces an absent optional. A caller's empty string is shown as it is, unlike
    // confirm(), which replaces an empty subtitle.
    auto* dialog = new ConfirmDialog(context, look, title.value_or(texts.confirmarExclusao()),
                                     subTitle.value_or(texts.modalConfirmDeleteSubtitle()), texts.modalBotaoCancelar(),
                                     texts.botaoExcluir());
    co_return co_await ask(dialog);
}

QCoro::Task<std::optional<bool>> ModalConfirmAction::offer(QWidget* context, QString title, QString subtitle,
                                                           QString action)
{
    const AppLocalizations& texts = t();
    const ConfirmDialog::Look look = infoLook(MaterialIcon::infoOutline, 560);
    // The dismiss button reads "close" rather than "cancel". A true result means the given action
    // was chosen.
    auto* dialog = new ConfirmDialog(context, look, title, subtitle, texts.modalBotaoFechar(), action);
    co_return co_await ask(dialog);
}

QCoro::Task<std::optional<bool>> ModalConfirmAction::confirmDiscard(QWidget* context)
{
    const AppLocalizations& texts = t();
    const ConfirmDialog::Look look = warningLook();
    auto* dialog = new ConfirmDialog(context, look, texts.descartarAlteracoesTitulo(),
                                     texts.descartarAlteracoesSubtitulo(), texts.modalBotaoCancelar(),
                                     texts.botaoDescartar());
    co_return co_await ask(dialog);
}

QCoro::Task<std::optional<bool>> ModalConfirmAction::confirm(QWidget* context, QString subtitle, QString title)
{
    const AppLocalizations& texts = t();
    const ConfirmDialog::Look look = infoLook(MaterialIcon::checkCircleOutline, 500);
    // The parameter order is subtitle first, then title.
    auto* dialog = new ConfirmDialog(context, look, title,
                                     subtitle.isEmpty() ? texts.modalConfirmDefaultSubtitle() : subtitle,
                                     texts.modalBotaoCancelar(), texts.modalBotaoConfirmar());
    co_return co_await ask(dialog);
}
