#pragma once

#include "calibration/lime_spreader_repository.h"
#include "kit/form_flow.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <optional>

// The save and the delete the two lime-spreader forms (tray and total) share.
// `kind` names the calibration in the log ("por bandejas").
namespace LimeSpreaderForm {

// Says the first failing check as an error, or stores a copy of the record
// and, once stored, takes it back (with its id) and closes the page with
// true. A failed write is logged and said; the form stays as it was.
template<typename Record>
void salvar(QObject* owner, QWidget* page, Record& calibracao, const std::optional<QString>& falha, const QString& kind)
{
    QPointer<QWidget> shown(page);
    if (falha) {
        SnackBarApp::show(page, *falha, Status::error);
        return;
    }
    Record saved = calibracao;
    Operation op(owner, page, {}, QStringLiteral("Erro ao salvar calibração ") + kind,
                 Operation::saying(t().calibracaoCalcarioErroSalvar()));
    if (!op.run([&saved] { LimeSpreaderRepository<Record>().insertApi(saved); }))
        return;
    calibracao = saved;
    FormFlow::closeWith(shown, true);
}

// Asks, deletes the stored record and closes the page; a failure is said and
// the page stays.
template<typename Record>
QCoro::Task<> excluir(QWidget* page, Record stored, QString kind)
{
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    deletion.remove = [stored] { return LimeSpreaderRepository<Record>().deleteApi(stored); };
    deletion.logLabel = QStringLiteral("Erro ao excluir calibração ") + kind;
    deletion.failureText = t().calibracaoCalcarioErroExcluir();
    const bool deleted = co_await FormFlow::confirmThenDelete(page, std::move(deletion));
    if (deleted)
        FormFlow::close(shown);
}

} // namespace LimeSpreaderForm
