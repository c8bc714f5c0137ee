/*
 * Shows the result page of a quick calibration: an app bar and a right-aligned row with edit and
 * delete icon buttons. Edit pushes the quick form on the same calibration. Delete asks first,
 * removes the record through CalibracaoRepository, and closes the page only when the deletion
 * worked. render only refreshes the title and tooltips, and runs again on each language change.
 */
#include "calibration/ui/calibracao_resultado_page.h"

#include "calibration/calibracao_repository.h"
#include "calibration/ui/nova_calibracao_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A 48×48 auto-raise button with a 28-pixel icon in the given colour; the object name lets each
// button be found by name.
QToolButton* iconButton(const QString& name, MaterialIcon::Code icon, const QColor& color)
{
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(MaterialIcon::icon(icon, 28, color));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    b->setFixedSize(48, 48);
    return b;
}

// A coroutine so that the push can be started with Async::start from a plain slot; the form
// receives the same shared calibration.
QCoro::Task<> openForm(QWidget* page, CalibracaoPtr calibracao)
{
    QWidget* form = new NovaCalibracaoPage(std::move(calibracao));
    co_await Nav::push(page, form);
}

} // namespace

CalibracaoResultadoPage::CalibracaoResultadoPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_calibracao(std::move(calibracao)),
      m_edit(iconButton(u"calibracaoResultadoEditar"_s, MaterialIcon::edit, Style::accent)),
      m_delete(iconButton(u"calibracaoResultadoExcluir"_s, MaterialIcon::deleteIcon, Style::errorText))
{
    setObjectName(u"calibracaoResultadoPage"_s);
    setAppBar(new AppBarApp);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right; the column's later stretch keeps the
    // row at the top.
    row->addStretch();
    row->addWidget(m_edit);
    row->addWidget(m_delete);
    column->addLayout(row);
    column->addStretch();
    setBody(content);
    connect(m_edit, &QToolButton::clicked, this, &CalibracaoResultadoPage::editCalibracao);
    connect(m_delete, &QToolButton::clicked, this, [this] { Async::start(deleteCalibracao()); });
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalibracaoResultadoPage::render);
    render();
}

void CalibracaoResultadoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->resultado());
    m_edit->setToolTip(texts->novaCalibracaoTitulo());
    m_delete->setToolTip(texts->excluir());
}

void CalibracaoResultadoPage::editCalibracao()
{
    Async::start(openForm(this, m_calibracao));
}

QCoro::Task<> CalibracaoResultadoPage::deleteCalibracao()
{
    QPointer<CalibracaoResultadoPage> self(this);
    // A null calibration gives an empty id, which is passed on to the repository as it is.
    const std::optional<qint64> id = m_calibracao ? m_calibracao->id : std::nullopt;
    FormFlow::Deletion deletion;
    // The lambda captures only the id and not the page, so it stays usable while the confirmation
    // is open.
    deletion.remove = [id] { return CalibracaoRepository().deleteCalibracao(id); };
    deletion.failureText = t().calibracaoHistoricoErroExcluir();
    const bool deleted = co_await FormFlow::confirmThenDelete(this, std::move(deletion));
    // The page may be destroyed while the question is open, so it is closed only through the live
    // QPointer.
    if (deleted && self)
        FormFlow::close(self.data());
}
