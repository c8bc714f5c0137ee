/*
 * Opens an OverlayDialog whose panel holds a title and three buttons, one per method in kMetodos
 * order, and awaits it as a coroutine. Each button closes the dialog with its own result code.
 * That code is mapped back to a method, and any other result counts as dismissal. The name variant
 * awaits the same dialog and turns the method into its name.
 */
#include "fertilization/ui/modal_select_metodo_adubacao.h"

#include "kit/kit_metrics.h"
#include "kit/overlay_dialog.h"
#include "kit/plain_label.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Result codes: the method's position after the dialog's own two.
constexpr int kPrimeiro = 10;
// The order must match rotulos below, since the button at index i gets label rotulos[i] and closes
// with kPrimeiro + i.
constexpr EnMetodoAdubacao kMetodos[] = {EnMetodoAdubacao::tabela, EnMetodoAdubacao::avancada,
                                          EnMetodoAdubacao::manual};
} // namespace

QCoro::Task<std::optional<EnMetodoAdubacao>> modalSelectMetodoAdubacao(QWidget* context)
{
    auto* dialog = new OverlayDialog(context);
    dialog->setObjectName(u"metodoAdubacaoDialog"_s);
    // The dialog deletes itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* panel = new QWidget(dialog);
    panel->setObjectName(u"metodoAdubacaoPainel"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(u"QWidget#metodoAdubacaoPainel { background: %1; border-radius: 10px; }"_s.arg(
        Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(PlainLabel::make(t().adubacaoTipoMetodosTitulo(), Style::Text::display.px - 6, QFont::Bold,
                                       Style::textStrong));
    const QString rotulos[] = {t().adubacaoTipoTabelada(), t().adubacaoTipoAvancada(), t().adubacaoTipoManual()};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QPushButton(rotulos[i]);
        // The object name carries the method's name, for example metodoAdubacao_tabela.
        row->setObjectName(u"metodoAdubacao_"_s + EnMetodoAdubacaoOps::name(kMetodos[i]));
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(56);
        row->setFont(KitMetrics::font(16));
        row->setStyleSheet(u"QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                           " padding: 0 16px; text-align: left; }"
                           "QPushButton:hover { background: %4; }"
                           "QPushButton:pressed { background: %5; }"_s.arg(
                               Style::css(Style::surface), Style::css(Style::textStrong), Style::css(Style::border),
                               Style::css(Style::accentWash), Style::css(Style::surfacePressed)));
        // For example, the third button (manual) closes with 12, and 12 - 10 = 2 picks
        // kMetodos[2].
        QObject::connect(row, &QPushButton::clicked, dialog, [dialog, i] { dialog->done(kPrimeiro + i); });
        column->addWidget(row);
    }
    column->addStretch(1);
    dialog->setPanel(panel, 1200, 16, true);
    QCoro::Task<int> aberto = OverlayDialog::run(dialog);
    const int resultado = co_await aberto;
    const int indice = resultado - kPrimeiro;
    // Any result outside 10 to 12, such as the dialog's own codes, yields no method.
    if (indice < 0 || indice >= 3)
        co_return std::nullopt;
    co_return kMetodos[indice];
}

QCoro::Task<std::optional<QString>> modalSelectMetodoAdubacaoNome(QWidget* context)
{
    QCoro::Task<std::optional<EnMetodoAdubacao>> dialogo = modalSelectMetodoAdubacao(context);
    const std::optional<EnMetodoAdubacao> metodo = co_await dialogo;
    if (!metodo)
        co_return std::nullopt;
    // A dismissal stays nullopt; a method becomes its name.
    co_return EnMetodoAdubacaoOps::name(*metodo);
}
