#pragma once

#include <QScrollArea>

#include <functional>
#include <optional>

class QVBoxLayout;

// The body of a list page: the records' cards one under the other, each
// followed by a one-pixel divider; an empty list shows the empty-list
// message (with its "tap + to add" line when the page can add), or nothing.
class RecordListView : public QScrollArea {
    Q_OBJECT
public:
    explicit RecordListView(QWidget* parent = nullptr);

    // Replaces what the list shows. The view takes the cards.
    void setCards(const QList<QWidget*>& cards, std::optional<QString> emptyMessage = std::nullopt,
                  std::function<void()> onAdd = {});
    int cardCount() const { return m_count; }

private:
    QWidget* m_content = nullptr;
    int m_count = 0;
};
