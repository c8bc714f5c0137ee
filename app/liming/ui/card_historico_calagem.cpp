#include "liming/ui/card_historico_calagem.h"

#include "common/date_time_format.h"
#include "kit/kit_metrics.h"
#include "kit/popup_menu_button_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/historico_calagem_doses.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The dot on its vertical line.
class MarcaLinhaTempo : public QWidget {
public:
    MarcaLinhaTempo(bool acima, bool abaixo, QWidget* parent) : QWidget(parent), m_acima(acima), m_abaixo(abaixo)
    {
        setFixedWidth(28);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int x = width() / 2;
        const int y = 26;
        QPen pen(Style::accent, 2);
        p.setPen(pen);
        if (m_acima)
            p.drawLine(x, 0, x, y);
        if (m_abaixo)
            p.drawLine(x, y, x, height());
        p.setPen(Qt::NoPen);
        p.setBrush(Style::accent);
        p.drawEllipse(QPoint(x, y), 6, 6);
    }

private:
    bool m_acima;
    bool m_abaixo;
};

} // namespace

CardHistoricoCalagem::CardHistoricoCalagem(const Calagem& calagem, int index, int length,
                                           std::function<void()> onAbrir, std::function<void()> onExcluir,
                                           QWidget* parent)
    : TapTarget(parent), m_acima(index > 0), m_abaixo(index < length - 1)
{
    setObjectName(u"cardHistoricoCalagem"_s);
    setStyleSheet(u"CardHistoricoCalagem { background: transparent; }"_s);
    const AppLocalizations& texts = t();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(new MarcaLinhaTempo(m_acima, m_abaixo, this));

    auto* content = new QWidget(this);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(4);
    const auto label = [&](const QString& text, double px, int weight, const QColor& color) {
        auto* l = new QLabel(text, content);
        l->setTextFormat(Qt::PlainText);
        l->setFont(KitMetrics::font(px, weight));
        l->setStyleSheet(Style::textColorCss(color));
        m_labels.append(l);
        return l;
    };
    const QString data = calagem.dataAlteracao.isValid() ? DateTimeFormat::toFormatddMMyyyyHHmm(calagem.dataAlteracao)
                                                          : QString();
    column->addWidget(label(data, 12, QFont::Normal, Style::textMuted));
    const QString metodo = calagem.tipo ? EnumMetodoCalagemOps::titulo(*calagem.tipo) : QString();
    column->addWidget(label(metodo, 15, QFont::Bold, Style::textStrong));
    auto* doses = new QHBoxLayout;
    doses->setSpacing(16);
    bool fonte = false;
    for (const HistoricoCalagemDoses::Texto& d : HistoricoCalagemDoses::textos(calagem, texts)) {
        if (d.fonte && !fonte) {
            doses->addStretch(1);
            fonte = true;
        }
        doses->addWidget(label(d.texto, 13, QFont::Medium, Style::accentDark));
    }
    if (!fonte)
        doses->addStretch(1);
    column->addLayout(doses);
    column->addSpacing(8);
    auto* divider = new QFrame(content);
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
    column->addWidget(divider);
    row->addWidget(content, 1);

    PopupItem excluir{texts.excluir(), std::move(onExcluir), std::nullopt};
    m_menu = new PopupMenuButtonApp({excluir}, this);
    m_menu->setObjectName(u"menuHistoricoCalagem"_s);
    row->addWidget(m_menu, 0, Qt::AlignVCenter);
    connect(this, &TapTarget::tapped, this, [onAbrir = std::move(onAbrir)] {
        if (onAbrir)
            onAbrir();
    });
}

QStringList CardHistoricoCalagem::textos() const
{
    QStringList out;
    for (QLabel* l : m_labels)
        out << l->text();
    return out;
}
