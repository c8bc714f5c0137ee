/*
 * Places the dashboard's cards in equal rows and columns. columnsFor picks the column count from
 * the width, tilesFor shares the width among the columns and raises the row height to the tallest
 * card's neededHeight, and place sets each card's rectangle in reading order. heightForWidth works
 * from the same tiles, so the layout gives the grid just the height its rows need; setCards and
 * every resize re-place the cards.
 */
#include "shell/ui/feature_grid.h"

#include "shell/ui/feature_card.h"

#include <cmath>

FeatureGrid::FeatureGrid(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int FeatureGrid::columnsFor(int width)
{
    // For width 700, 700 / 320 ≈ 2.19 rounds up to 3 columns, each (700 − 2 × 20) / 3 = 220 wide;
    // a width of 0 still gives one column.
    return std::max(1, int(std::ceil(double(width) / (kMaxTileWidth + kSpacing))));
}

namespace {
struct Tiles {
    int columns;
    double width;
    double height;
};
// Tiles keep their proportion, and grow taller where a card's text needs it
// (a long description, a larger text scale): every row the same height.
Tiles tilesFor(int width, const QList<FeatureCard*>& cards)
{
    const int columns = FeatureGrid::columnsFor(width);
    const double tileWidth = std::max(0.0, double(width - FeatureGrid::kSpacing * (columns - 1)) / columns);
    double height = tileWidth / FeatureGrid::kAspect;
    for (const FeatureCard* card : cards)
        height = std::max(height, double(card->neededHeight(int(tileWidth))));
    return {columns, tileWidth, height};
}
} // namespace

int FeatureGrid::heightForWidth(int width) const
{
    if (m_cards.isEmpty())
        return 0;
    const Tiles tiles = tilesFor(width, m_cards);
    // Rounds up, so 7 cards in 3 columns make 3 rows.
    const int rows = int((m_cards.size() + tiles.columns - 1) / tiles.columns);
    return int(std::ceil(rows * tiles.height + (rows - 1) * kSpacing));
}

QSize FeatureGrid::sizeHint() const { return QSize(3 * kMaxTileWidth, heightForWidth(3 * kMaxTileWidth)); }

void FeatureGrid::setCards(const QList<FeatureCard*>& cards)
{
    // The previous cards are deleted before the new ones are taken.
    qDeleteAll(m_cards);
    m_cards = cards;
    for (FeatureCard* card : m_cards) {
        card->setParent(this);
        card->show();
    }
    place();
    updateGeometry();
}

void FeatureGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void FeatureGrid::place()
{
    const Tiles tiles = tilesFor(width(), m_cards);
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / tiles.columns;
        const int column = i % tiles.columns;
        const double x = column * (tiles.width + kSpacing);
        const double y = row * (tiles.height + kSpacing);
        m_cards[i]->setGeometry(QRectF(x, y, tiles.width, tiles.height).toRect());
    }
}
