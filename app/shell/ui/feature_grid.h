#pragma once

#include <QList>
#include <QWidget>

class FeatureCard;

// The dashboard's grid: tiles at most 300 wide (the number of columns is the
// width divided by 320, rounded up), sharing the width equally, 20 apart in
// both directions, each 1.2 times as wide as high.
class FeatureGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxTileWidth = 300;
    static constexpr int kSpacing = 20;
    static constexpr double kAspect = 1.2;

    explicit FeatureGrid(QWidget* parent = nullptr);

    // Replaces the cards (the grid takes them).
    void setCards(const QList<FeatureCard*>& cards);
    const QList<FeatureCard*>& cards() const { return m_cards; }

    static int columnsFor(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QList<FeatureCard*> m_cards;
};
