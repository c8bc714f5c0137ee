#include "kit/record_list_view.h"

#include "kit/kit_metrics.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/style.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RecordListView::RecordListView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(u"recordList"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(u"QScrollArea#recordList, QWidget#recordListContent { background: transparent; }"_s);
    setCards({});
}

void RecordListView::setCards(const QList<QWidget*>& cards, std::optional<QString> emptyMessage,
                              std::function<void()> onAdd)
{
    auto* content = new QWidget;
    content->setObjectName(u"recordListContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 88); // room under the last card for the floating button
    column->setSpacing(0);
    for (QWidget* card : cards) {
        column->addWidget(card);
        auto* divider = new QFrame(content);
        divider->setFixedHeight(1);
        divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
        column->addWidget(divider);
    }
    if (cards.isEmpty() && emptyMessage)
        column->addWidget(new MensagemListaVazia(*emptyMessage, std::move(onAdd), false, content));
    column->addStretch(1);
    m_count = int(cards.size());
    // setWidget deletes the content shown before.
    setWidget(content);
    m_content = content;
}
