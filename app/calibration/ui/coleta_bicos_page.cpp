#include "calibration/ui/coleta_bicos_page.h"

#include "calibration/ui/coleta_bicos_controller.h"
#include "calibration/ui/sprayer_widgets.h"
#include "common/async.h"
#include "common/double_format.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/popup_menu_button_app.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One small bar per reading: a grey track 40 high, a blue bar of 35 × rate /
// the highest rate.
class RateBars : public QWidget {
public:
    explicit RateBars(QList<std::optional<double>> rates) : m_rates(std::move(rates))
    {
        setObjectName(u"coletaBarras"_s);
        setFixedSize(std::max(1, int(m_rates.size()) * 6), 40);
        for (const auto& r : m_rates)
            if (r)
                m_max = std::max(m_max, *r);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < m_rates.size(); ++i) {
            const QRectF track(i * 6 + 1.5, 0, 3, 40);
            p.fillRect(track, Style::divider);
            if (m_rates[i] && m_max > 0) {
                const double h = 35 * *m_rates[i] / m_max;
                p.fillRect(QRectF(track.x(), 40 - h, 3, h), Style::info);
            }
        }
    }

private:
    QList<std::optional<double>> m_rates;
    double m_max = 0;
};

} // namespace

ColetaBicosPage::ColetaBicosPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ColetaBicosController(this)), m_list(new RecordListView)
{
    setObjectName(u"coletaBicosPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"coletaBicosAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this,
            [this] { Async::start(m_controller->addEditColeta(this, std::nullopt)); });
    setFloatingActionButton(add);
    connect(m_controller, &ColetaBicosController::changed, this, &ColetaBicosPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ColetaBicosPage::render);
    m_controller->initController(std::move(calibracao));
}

void ColetaBicosPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoColetaBicosTitulo());
    const Calibracao& c = *m_controller->calibracao;
    QList<QWidget*> cards;
    for (int i = 0; i < c.coletas.size(); ++i) {
        const ColetaPtr coleta = c.coletas[i];
        if (!coleta)
            continue;
        auto* card = new TapTarget;
        card->setObjectName(u"coletaCard"_s);
        card->setCursor(Qt::PointingHandCursor);
        card->setStyleSheet(u"TapTarget#coletaCard:hover { background: %1; }"_s.arg(Style::css(Style::accentWash)));
        connect(card, &TapTarget::tapped, this, [this, i] { Async::start(m_controller->addEditColeta(this, i)); });
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(16, 10, 8, 10);
        row->setSpacing(14);

        auto* circle = new QLabel;
        circle->setObjectName(u"coletaTaxa"_s);
        circle->setFixedSize(60, 60);
        circle->setAlignment(Qt::AlignCenter);
        const QString taxa = DoubleFormat::toFormatWithFixedTwoDecimals(coleta->getVazaoAtualLHa(c));
        circle->setFont(KitMetrics::fontAt(taxa.size() > 6 ? 10 : 12, QFont::Bold)); // inside a fixed circle
        circle->setText(taxa + u"\nL/ha"_s);
        circle->setStyleSheet(u"QLabel#coletaTaxa { background: %1; color: %2; border-radius: 30px; }"_s.arg(
            Style::css(Style::accent), Style::css(Style::onAccent)));
        row->addWidget(circle);

        auto* middle = new QVBoxLayout;
        middle->setSpacing(6);
        QLabel* resumo = SprayerWidgets::label(m_controller->resumo(*coleta), 15, QFont::Medium, Style::textStrong);
        resumo->setObjectName(u"coletaResumo"_s);
        middle->addWidget(resumo);
        QList<std::optional<double>> rates;
        bool anyRate = false;
        for (const ValorColetaPtr& v : coleta->valores) {
            rates.append(v ? v->getVazaoLitrosHectare(c) : std::nullopt);
            anyRate = anyRate || rates.last().has_value();
        }
        if (anyRate) {
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setFixedHeight(48);
            scroll->setStyleSheet(u"background: transparent;"_s);
            scroll->setWidget(new RateBars(rates));
            middle->addWidget(scroll);
        }
        row->addLayout(middle, 1);

        QList<PopupItem> items;
        items.append({texts->excluir(), [this, i] { Async::start(m_controller->deleteColeta(this, i)); }, MaterialIcon::deleteIcon});
        row->addWidget(new PopupMenuButtonApp(items), 0, Qt::AlignVCenter);
        for (QLabel* l : card->findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        cards.append(card);
    }
    m_list->setCards(cards, texts->calibracaoColetaBicosVazia());
}
