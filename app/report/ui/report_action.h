#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

// What every report action of a page does on the desktop ("Gerar relatório",
// "Evolução", a card's report entry...): the page's busy layer while the
// report is drawn and written (a report can take seconds), then the file
// opened with its default application. When no application opens it, the
// person is told where the report was kept and offered its folder.
//
// The generation is built by the caller as a named value (GCC 12 and
// std::function arguments inside co_await do not mix):
//
//     const ReportAction::Generator gerar = [entrada] { return PdfCalagem::load(entrada); };
//     QCoro::Task<bool> acao = ReportAction::run(page, gerar, t().relatorioErroGerar(), u"Erro ao gerar..."_s);
//     co_await acao;
namespace ReportAction {

using Generator = std::function<QCoro::Task<QString>()>;

// Writes the report and opens it. A failure is logged under `logLabel` and
// shown as `failureText`; the page stays as it was. True when the report was
// written (whether or not an application opened it). Never throws.
QCoro::Task<bool> run(QWidget* page, Generator generate, QString failureText, QString logLabel);

// Opens a written report; when no application opens it, says so with its
// path and offers to show its folder (a dialog); when the request itself
// fails, a message gives the path. Never throws.
QCoro::Task<> open(QWidget* page, QString path);

} // namespace ReportAction
