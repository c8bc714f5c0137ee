/*
 * Builds the `RecordCard` descriptions used by both lime-spreader history lists. `card` sets up
 * the shared look: a bold equipment name, then for each row an optional heading followed by one
 * line of captioned values. It can also take a leading icon. `addChips` appends a caption and
 * wraps a list of chip texts onto extra lines. Empty texts are shown as "-".
 */
#include "calibration/ui/lime_spreader_history_card.h"

#include "kit/style.h"

using namespace Qt::StringLiterals;

namespace LimeSpreaderHistoryCard {

namespace {

// This limit is what `addChips` uses to wrap the chips.
constexpr int kChipsPerLine = 8;
const Style::TextStyle kCaption{12, QFont::Normal, Style::textMuted};

} // namespace

RecordCard card(const QString& equipamento, const QList<Row>& rows, std::function<void()> onTap,
                std::optional<MaterialIcon::Code> icon)
{
    RecordCard c;
    c.padding = {16, 12, 16, 12};
    c.gap = 14;
    c.lineSpacing = 6;
    c.hover = Style::accentWash;
    c.divider = RecordCard::Divider::full;
    c.onTap = std::move(onTap);
    if (icon) {
        c.leading << RecordCard::icon(*icon, 30, Style::accent);
        c.leadingAlign = Qt::AlignTop;
    }
    c.lines << RecordCard::spans(
        {RecordCard::text(equipamento.isEmpty() ? u"-"_s : equipamento, {16, QFont::Bold, Style::textStrong}, 1)});
    for (const Row& row : rows) {
        // Only rows with a heading get a heading line. The values always follow on a line of their
        // own.
        if (row.heading)
            c.lines << RecordCard::spans({RecordCard::text(*row.heading, {13, QFont::Bold, Style::accentDark}, 1)});
        QList<RecordCard::Field> fields;
        for (const Value& v : row.values) {
            RecordCard::Field f;
            f.caption = v.caption;
            // The two leading spaces set the value apart from its caption. An empty value, such as
            // one `numero` returned for an absent number, shows as "-".
            f.value = u"  "_s + (v.value.isEmpty() ? u"-"_s : v.value);
            f.captionStyle = kCaption;
            f.valueStyle = {14, QFont::Medium, Style::textBody};
            fields << f;
        }
        c.lines << RecordCard::fields(fields, 16);
    }
    return c;
}

void addChips(RecordCard& card, const QString& caption, const QStringList& chips)
{
    // The caption is added even when there are no chips.
    card.lines << RecordCard::spans({RecordCard::text(caption, kCaption, 1)});
    // Eight to a line, so a long weighing does not widen the card.
    for (qsizetype start = 0; start < chips.size(); start += kChipsPerLine) {
        QList<RecordCard::Span> line;
        for (qsizetype i = start; i < std::min(chips.size(), start + kChipsPerLine); ++i)
            line << RecordCard::chip(u"  "_s + chips[i], {12, QFont::Normal, Style::textBody}, Style::accentTint);
        card.lines << RecordCard::spans(line, 6);
    }
}

} // namespace LimeSpreaderHistoryCard
