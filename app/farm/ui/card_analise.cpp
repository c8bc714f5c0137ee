#include "farm/ui/card_analise.h"

#include "common/async.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/int_format.h"
#include "report/ui/report_action.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "farm/analise_repository.h"
#include "farm/relatorio_analise.h"
#include "farm/ui/analise_page.h"
#include "kit/form_flow.h"
#include "kit/kit_metrics.h"
#include "farm/ui/analise_icons.h"
#include "kit/material_icon.h"
#include "kit/popup_menu_button_app.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// A label that cuts its one line with an ellipsis at whatever width it gets.
class ElidedLine : public QLabel {
public:
    ElidedLine(const QString& text, QWidget* parent) : QLabel(parent), m_full(text)
    {
        setTextFormat(Qt::PlainText);
        setMinimumWidth(0);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(text);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width()));
    }

private:
    QString m_full;
};

QWidget* infoRow(QWidget* parent, MaterialIcon::Code icon, const QString& value, const char* name)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(10);
    auto* mark = new QLabel(row);
    mark->setPixmap(MaterialIcon::pixmap(icon, 18, Style::iconQuiet));
    line->addWidget(mark);
    auto* text = new ElidedLine(value.isEmpty() ? u"-"_s : value, row);
    text->setObjectName(u"texto"_s);
    text->setFont(KitMetrics::font(15));
    text->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textDark)));
    line->addWidget(text, 1);
    return row;
}

} // namespace

QString CardAnalise::numero(const AnaliseApi& analise)
{
    return analise.id ? u"#"_s + IntFormat::toCountFormatNumber(*analise.id) : u"#-"_s;
}

QString CardAnalise::dataTexto(const AnaliseApi& analise, bool dataCompleta)
{
    if (!analise.data.isValid())
        return QString();
    return dataCompleta ? DateTimeFormat::toFormatddMMyyyyHHmm(analise.data) : DateTimeFormat::toFormatHHmm(analise.data);
}

CardAnalise::CardAnalise(Args args, QWidget* parent) : QFrame(parent), m_args(std::move(args))
{
    setObjectName(u"cardAnalise"_s);
    setStyleSheet(u"QFrame#cardAnalise { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
        Style::css(Style::surface), Style::css(Style::dividerFaint)));
    const AppLocalizations& texts = t();
    const AnaliseApi& a = m_args.analise;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 12, 15, 12);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    auto* badge = new QLabel(numero(a), this);
    badge->setObjectName(u"cardAnaliseNumero"_s);
    badge->setFont(KitMetrics::font(14, QFont::Bold));
    QColor wash = Style::emphasis;
    wash.setAlpha(40);
    badge->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 6px; padding: 2px 8px; }"_s.arg(
        Style::css(Style::emphasis), KitMetrics::css(wash)));
    top->addWidget(badge);
    auto* date = new QLabel(dataTexto(a, m_args.dataCompleta), this);
    date->setObjectName(u"cardAnaliseData"_s);
    date->setFont(KitMetrics::font(15, QFont::DemiBold));
    date->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::accent)));
    top->addWidget(date);
    top->addStretch(1);
    if (m_args.exibirMenu) {
        QPointer<CardAnalise> self(this);
        QList<PopupItem> items = {
            {texts.adubacaoResultadoEditar(), [self] { if (self) Async::start(self->editar()); }, MaterialIcon::edit},
            {texts.cardAnaliseRelatorio(), [self] { if (self) Async::start(self->relatorio()); }, AnaliseIcons::assessment},
            {texts.cardAnaliseCalcularCalagem(), [self] { if (self) self->calagem(); }, AnaliseIcons::calculate},
            {texts.cardAnaliseCalcularGessagem(), [self] { if (self) self->gessagem(); }, AnaliseIcons::calculate},
            {texts.excluir(), [self] { if (self) Async::start(self->excluir()); }, MaterialIcon::deleteIcon},
        };
        m_menu = new PopupMenuButtonApp(std::move(items), this);
        m_menu->setObjectName(u"cardAnaliseMenu"_s);
        // Liming and gypsum are offered once their pages are installed.
        const QList<QAction*> actions = m_menu->popupMenu()->actions();
        if (actions.size() == 5) {
            actions.at(2)->setEnabled(Destinations::hasRecordPage<Destination::calagemSelect>());
            actions.at(3)->setEnabled(Destinations::hasRecordPage<Destination::gessagemNova>());
        }
        top->addWidget(m_menu);
    }
    column->addLayout(top);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
    column->addWidget(divider);

    const QString owner = a.propriedade && a.propriedade->proprietario ? a.propriedade->proprietario->nome : QString();
    const QString property = a.propriedade ? a.propriedade->nome : QString();
    const QString requester = a.solicitante ? a.solicitante->nome : QString();
    const QString field = (a.campo && !a.campo->nome.isEmpty() ? a.campo->nome : u"-"_s) + u" - "_s +
                          (a.area ? DoubleFormat::toFormatWithFixedTwoDecimals(*a.area) : u"0"_s) + u"ha"_s;
    column->addWidget(infoRow(this, AnaliseIcons::person, owner, "cardAnaliseProdutor"));
    column->addWidget(infoRow(this, AnaliseIcons::home, property, "cardAnalisePropriedade"));
    column->addWidget(infoRow(this, AnaliseIcons::badge, requester, "cardAnaliseSolicitante"));
    column->addWidget(infoRow(this, MaterialIcon::locationOn, field, "cardAnaliseCampo"));
}

QCoro::Task<> CardAnalise::editar()
{
    const std::function<void()> after = m_args.onAtualizar;
    const AnaliseApi record = m_args.analise;
    QWidget* form = new AnalisePage(record);
    QWidget* context = this;
    (void)co_await Nav::push(context, form);
    if (after)
        after();
}

QCoro::Task<> CardAnalise::relatorio()
{
    const AnaliseApi record = m_args.analise;
    const ReportAction::Generator gerar = [record] { return RelatorioAnalise::gerar(record); };
    QCoro::Task<bool> acao =
        ReportAction::run(this, gerar, t().relatorioErroGerar(), u"Erro ao gerar relatório de análise"_s);
    co_await acao;
}

void CardAnalise::calagem()
{
    if (QWidget* page = Destinations::makeRecordPage<Destination::calagemSelect>(m_args.analise))
        Async::start(Nav::push(this, page));
}

void CardAnalise::gessagem()
{
    if (QWidget* page = Destinations::makeRecordPage<Destination::gessagemNova>(m_args.analise))
        Async::start(Nav::push(this, page));
}

QCoro::Task<> CardAnalise::excluir()
{
    QPointer<CardAnalise> self(this);
    const std::function<void()> after = m_args.onAtualizar;
    const AnaliseApi record = m_args.analise;
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->modalConfirmDeleteSubtitle() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(this, subtitle);
    if (!self || !confirmed)
        co_return;
    if (!AnaliseRepository().deleteApi(record)) {
        FormFlow::writeFailed(this); // logged by the repository; the card stays
        co_return;
    }
    SnackBarApp::show(this, t().cardAnaliseExcluidaSucesso());
    if (after)
        after();
}
