/*
 * Builds the filter chips. Each ChipApp is a fixed-size label styled as a pill, and ChipWrap owns
 * a row of them and places them by hand. place serves both to measure heights for the layout and,
 * on resize, to move the chips.
 */
#include "reference/ui/chip_app.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kMargin = 3;
} // namespace

ChipApp::ChipApp(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(u"chipApp"_s);
    setFont(KitMetrics::font(13));
    // Fully rounded: the radius is half the fixed height (a larger one is ignored).
    const int height = fontMetrics().height() + 8;
    setFixedHeight(height);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(u"QLabel#chipApp { background: %1; color: %2; border-radius: %3px; padding: 1px 12px; }"_s.arg(
        Style::css(Style::accent), Style::css(Style::onAccent)).arg(height / 2));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ChipWrap::ChipWrap(const QStringList& texts, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"chipWrap"_s);
    for (const QString& text : texts)
        m_chips << new ChipApp(text, this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int ChipWrap::place(int width, bool move) const
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (ChipApp* chip : m_chips) {
        const QSize size = chip->sizeHint();
        // A chip wider than the line is narrowed to the width less both margins, never below 1
        // pixel.
        const int w = std::min(size.width(), std::max(1, width - 2 * kMargin));
        // A chip wraps only when it is not first on its line, so a too-wide chip still takes a
        // line of its own instead of leaving empty lines.
        if (x > 0 && x + w + 2 * kMargin > width) {
            x = 0;
            y += lineHeight;
            lineHeight = 0;
        }
        if (move)
            chip->setGeometry(x + kMargin, y + kMargin, w, size.height());
        x += w + 2 * kMargin;
        lineHeight = std::max(lineHeight, size.height() + 2 * kMargin);
    }
    return y + lineHeight;
}

int ChipWrap::heightForWidth(int width) const { return place(width, false); }

QSize ChipWrap::sizeHint() const
{
    int width = 0;
    for (ChipApp* chip : m_chips)
        width += chip->sizeHint().width() + 2 * kMargin;
    // The preferred width puts all chips on one line, so the height is that of one line.
    return {width, place(std::max(width, 1), false)};
}

QSize ChipWrap::minimumSizeHint() const { return {0, m_chips.isEmpty() ? 0 : heightForWidth(std::max(width(), 1))}; }

void ChipWrap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place(width(), true);
}
