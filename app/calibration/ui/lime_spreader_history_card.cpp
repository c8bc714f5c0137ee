#include "calibration/ui/lime_spreader_history_card.h"

#include "kit/style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* texto(const QString& text, const Style::TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::apply(label, style);
    return label;
}

} // namespace

LimeSpreaderHistoryCard::LimeSpreaderHistoryCard(const QString& equipamento, const QList<Row>& rows,
                                                 std::function<void()> onTap, std::optional<MaterialIcon::Code> icon,
                                                 QWidget* parent)
    : TapTarget(parent), m_equipamento(equipamento.isEmpty() ? u"-"_s : equipamento)
{
    setObjectName(u"limeSpreaderHistoryCard"_s);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(u"LimeSpreaderHistoryCard { background: transparent; }"
                  "LimeSpreaderHistoryCard:hover { background: %1; }"_s.arg(Style::css(Style::accentWash)));
    connect(this, &TapTarget::tapped, this, [onTap] {
        if (onTap)
            onTap();
    });
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 12);
    outer->setSpacing(14);
    if (icon) {
        auto* mark = new QLabel;
        mark->setPixmap(MaterialIcon::pixmap(*icon, 30, Style::accent));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        outer->addWidget(mark, 0, Qt::AlignTop);
    }
    m_column = new QVBoxLayout;
    m_column->setSpacing(6);
    outer->addLayout(m_column, 1);
    m_column->addWidget(texto(m_equipamento, {16, QFont::Bold, Style::textStrong}));
    for (const Row& row : rows) {
        if (row.heading)
            m_column->addWidget(texto(*row.heading, {13, QFont::Bold, Style::accentDark}));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(0);
        for (qsizetype i = 0; i < row.values.size(); ++i) {
            const Value& v = row.values[i];
            const QString shown = u"  "_s + (v.value.isEmpty() ? u"-"_s : v.value);
            m_values.append(shown);
            grid->addWidget(texto(v.caption, {12, QFont::Normal, Style::textMuted}), 0, int(i));
            grid->addWidget(texto(shown, {14, QFont::Medium, Style::textBody}), 1, int(i));
            grid->setColumnStretch(int(i), 1);
        }
        m_column->addLayout(grid);
    }
}

void LimeSpreaderHistoryCard::addChips(const QString& caption, const QStringList& chips)
{
    m_column->addWidget(texto(caption, {12, QFont::Normal, Style::textMuted}));
    // Eight to a line, so a long weighing does not widen the card.
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    int index = 0;
    for (const QString& chip : chips) {
        QLabel* label = texto(u"  "_s + chip, {12, QFont::Normal, Style::textBody});
        label->setStyleSheet(label->styleSheet() + u"background: %1; border-radius: 10px; padding: 2px 8px;"_s.arg(
                                                       Style::css(Style::accentTint)));
        m_values.append(label->text());
        grid->addWidget(label, index / 8, index % 8);
        ++index;
    }
    grid->setColumnStretch(8, 1);
    m_column->addLayout(grid);
}
