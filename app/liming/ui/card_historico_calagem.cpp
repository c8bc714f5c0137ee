/*
 * Builds the RecordCard for one saved liming in the history list. linhas uses the card's position
 * to decide which halves of the timeline line it draws. card then fills in the padding, a painted
 * leading mark, three text lines (the change date, the method title and the dose texts) and a menu
 * whose one entry deletes the liming. The open and delete callbacks are moved into the card.
 */
#include "liming/ui/card_historico_calagem.h"

#include "common/date_time_format.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/historico_calagem_doses.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace CardHistoricoCalagem {

namespace {

// The width of the mark's column, in pixels.
constexpr int kMarca = 28;
// The dot's centre, from the card's top.
constexpr int kPonto = 26;

} // namespace

// For a list of 3: index 0 gives {false, true}, 1 gives {true, true} and 2 gives {true, false}; a
// list of 1 gives {false, false}.
Linhas linhas(int index, int length) { return {index > 0, index < length - 1}; }

RecordCard card(const Calagem& calagem, int index, int length, std::function<void()> onAbrir,
                std::function<void()> onExcluir)
{
    const AppLocalizations& texts = t();
    RecordCard c;
    c.padding = {12, 12, 8, 8};
    c.gap = 8;
    c.hover.reset();
    c.divider = RecordCard::Divider::content;
    c.onTap = std::move(onAbrir);

    const Linhas l = linhas(index, length);
    c.leadingFill = true;
    // The captured Linhas decides the segment from the top down to the dot and the one from the
    // dot to one pixel past the bottom; the 6-pixel dot is painted last, over the ends of the
    // segments.
    c.leading << RecordCard::drawing(QSize(kMarca, 0), [l](QPainter& p, const QRectF& r) {
        const qreal x = r.center().x();
        const qreal y = r.top() + kPonto;
        p.setPen(QPen(Style::accent, 2));
        if (l.acima)
            p.drawLine(QPointF(x, r.top()), QPointF(x, y));
        if (l.abaixo)
            p.drawLine(QPointF(x, y), QPointF(x, r.bottom() + 1));
        p.setPen(Qt::NoPen);
        p.setBrush(Style::accent);
        p.drawEllipse(QPointF(x, y), 6, 6);
    });

    // An invalid date gives an empty text, but the line is still added.
    const QString data = calagem.dataAlteracao.isValid() ? DateTimeFormat::toFormatddMMyyyyHHmm(calagem.dataAlteracao)
                                                          : QString();
    c.lines << RecordCard::spans({RecordCard::text(data, {12, QFont::Normal, Style::textMuted}, 1)});
    // A record without a method gets an empty title.
    const QString metodo = calagem.tipo ? EnumMetodoCalagemOps::titulo(*calagem.tipo) : QString();
    c.lines << RecordCard::spans({RecordCard::text(metodo, {15, QFont::Bold, Style::textStrong}, 1)});
    // An empty piece keeps the line's height when no slot holds a lime: every
    // card of the list is as tall as the first.
    QList<RecordCard::Span> doses{RecordCard::strut({13, QFont::Medium, Style::accentDark})};
    // Only one fill is added, before the first source text; with no source text it goes at the
    // end, so the doses stay left-aligned. For example, the texts [lime A, lime B, source K] give
    // strut, A, B, fill, K.
    bool fonte = false;
    for (const HistoricoCalagemDoses::Texto& d : HistoricoCalagemDoses::textos(calagem, texts)) {
        // The potassium source's text goes to the end of the line.
        if (d.fonte && !fonte) {
            doses << RecordCard::fill();
            fonte = true;
        }
        doses << RecordCard::text(d.texto, {13, QFont::Medium, Style::accentDark});
    }
    if (!fonte)
        doses << RecordCard::fill();
    c.lines << RecordCard::spans(doses, 16);

    RecordCard::Button menu;
    menu.name = u"menuHistoricoCalagem"_s;
    menu.menu = {{texts.excluir(), std::move(onExcluir), std::nullopt}};
    c.buttons << menu;
    return c;
}

} // namespace CardHistoricoCalagem
