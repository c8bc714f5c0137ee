/*
 * Builds the list picker's panel. A PickerModel holds the rows, and a PickerFilterModel narrows
 * them by the SelectOneController's search text. A PickerDelegate draws each row as HTML,
 * optionally behind a radio or check mark. The controller's `changed` signal drives `rebuild`,
 * which swaps the app bar between the title and the search field, refreshes the filter and
 * restores the start row. Clicks and activations emit `rowActivated` with the source row's
 * position, so callers index their own list. Rows with a warning are drawn under a band and never
 * emitted.
 */
#include "kit/picker_panel.h"

#include "kit/style.h"
#include "common/app_string.h"
#include "common/text_scale.h"
#include "kit/app_bar_app.h"
#include "kit/formula_text.h"
#include "kit/unreadable_notice.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// These roles start after Qt::UserRole so they do not clash with Qt's own roles. RowRole carries
// the source position through the filter proxy.
enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, IdRole, WarningRole, RowRole };

class PickerModel : public QAbstractListModel {
public:
    PickerModel(const QList<PickerRow>& rows, QObject* parent) : QAbstractListModel(parent), m_rows(rows) {}
    // The list is flat: only the invisible root has children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const PickerRow& row = m_rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
            return row.title;
        case SubtitleRole:
            return row.subtitle.value_or(QString());
        case IdRole:
            // A missing id gives an invalid QVariant, so readers can tell it apart from an empty
            // id.
            return row.id ? QVariant(*row.id) : QVariant();
        case WarningRole:
            return row.warning ? QVariant(*row.warning) : QVariant();
        case RowRole:
            return index.row();
        case Qt::AccessibleTextRole:
            // Screen readers get the title and subtitle joined by a comma: title "A" with subtitle
            // "B" reads "A, B".
            return row.subtitle && !row.subtitle->isEmpty() ? row.title + u", "_s + *row.subtitle : row.title;
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // A row with a warning is shown but cannot be chosen.
        return m_rows.at(index.row()).warning ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    QList<PickerRow> m_rows;
};

} // namespace

// In search mode a row shows only when its title or subtitle contains the
// query, both compared as people read them: without case, without accents
// ("parana" finds "Paraná") and with the formula markup as plain text.
class PickerFilterModel : public QSortFilterProxyModel {
public:
    // The keys are built from the same rows as the PickerModel, so key i belongs to source row i.
    PickerFilterModel(SelectOneController* controller, const QList<PickerRow>& rows, QObject* parent)
        : QSortFilterProxyModel(parent), m_controller(controller)
    {
        // Folded once: a search runs over every row at each key.
        m_keys.reserve(rows.size());
        for (const PickerRow& row : rows)
            m_keys.append({AppString::searchKey(row.title), AppString::searchKey(row.subtitle.value_or(QString()))});
    }
    void refresh()
    {
        // The query is folded with the same searchKey as the rows, so both sides compare in one
        // form.
        m_query = AppString::searchKey(m_controller->textSearch().value_or(QString()));
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        // Outside search mode every row passes; a row with no key also passes rather than being
        // hidden.
        if (!m_controller->search() || sourceRow < 0 || sourceRow >= m_keys.size())
            return true;
        const auto& [title, subtitle] = m_keys.at(sourceRow);
        return title.contains(m_query) || subtitle.contains(m_query);
    }

private:
    SelectOneController* m_controller;
    QList<std::pair<QString, QString>> m_keys;
    QString m_query;
};

namespace {

// Sizes in pixels: the row padding, the mark icon's side and the height of the warning band.
constexpr int kPadH = 16;
constexpr int kPadV = 12;
constexpr int kRadio = 24;
constexpr int kWarningBand = 64;

class PickerDelegate : public QStyledItemDelegate {
public:
    PickerDelegate(QListView* view, PickerPanel::Mark mark, std::function<bool(int)> marked)
        : QStyledItemDelegate(view), m_view(view), m_mark(mark), m_marked(std::move(marked))
    {
    }

    // The height comes from laying out the row's HTML at the text width, plus the vertical padding
    // and the one-pixel divider. A warning row is at least as tall as its band, and every row is
    // at least 48. Example: a 40 px document gives 40 + 24 + 1 = 65.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Before the view lays out its rows the option's width can be 0, so the viewport's width
        // is used instead.
        const int width = option.rect.width() > 0 ? option.rect.width() : m_view->viewport()->width();
        QTextDocument doc;
        fill(doc, index, textWidth(width));
        int h = int(std::ceil(doc.size().height())) + 2 * kPadV + 1;
        if (index.data(WarningRole).isValid())
            h = std::max(h, kWarningBand);
        return {width, std::max(h, 48)};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        p->fillRect(r, Style::surface);
        // The current row is what Enter takes: it shows whenever the list has
        // the keys, from the moment the picker opens.
        if (option.state & QStyle::State_HasFocus) {
            p->fillRect(r, Style::withAlpha(Style::accent, 40));
            // A 4 px accent bar on the left edge marks the current row, stopping one pixel short
            // so the divider stays visible.
            p->fillRect(QRect(r.left(), r.top(), 4, r.height() - 1), Style::accent);
        }

        int x = r.left() + kPadH;
        if (m_mark != PickerPanel::Mark::none) {
            // The mark is asked with the source row, not the proxy row, so marks stay right while
            // a search hides rows.
            const bool filled = m_marked && m_marked(index.data(RowRole).toInt());
            const bool radio = m_mark == PickerPanel::Mark::radio;
            const MaterialIcon::Code icon = radio ? (filled ? MaterialIcon::radioChecked : MaterialIcon::radioUnchecked)
                                                  : (filled ? MaterialIcon::checkBox : MaterialIcon::checkBoxOutline);
            const QPixmap pixmap =
                MaterialIcon::pixmap(icon, kRadio, Style::accent, p->device()->devicePixelRatioF());
            p->drawPixmap(x, r.top() + (r.height() - kRadio) / 2, pixmap);
            x += kRadio + kPadH;
        }
        QTextDocument doc;
        fill(doc, index, textWidth(r.width()));
        const int docHeight = int(std::ceil(doc.size().height()));
        p->save();
        // The text is centred in the row minus its divider: a 65 px row with a 40 px document
        // starts 12 px below the top.
        p->translate(x, r.top() + (r.height() - 1 - docHeight) / 2);
        doc.drawContents(p);
        p->restore();

        // Divider.
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Style::divider);

        // The band is painted last, over the text, vertically centred in the row.
        if (const QVariant warning = index.data(WarningRole); warning.isValid()) {
            QColor band = Style::textHint;
            band.setAlphaF(0.75);
            const QRect bandRect(r.left(), r.top() + (r.height() - kWarningBand) / 2, r.width(), kWarningBand);
            p->fillRect(bandRect, band);
            p->setPen(Style::textInk);
            p->setFont(KitMetrics::fontAt(KitMetrics::fontSize(m_view, 14), QFont::Black));
            p->drawText(bandRect.adjusted(kPadH, 0, -kPadH, 0), Qt::AlignCenter | Qt::TextWordWrap,
                        warning.toString());
        }
        p->restore();
    }

private:
    // The width left for text is the row minus both paddings and, with a mark, the icon and its
    // gap, never below 40. Example: 360 wide with a radio gives 360 - 32 - 40 = 288.
    int textWidth(int rowWidth) const
    {
        return std::max(40, rowWidth - 2 * kPadH - (m_mark != PickerPanel::Mark::none ? kRadio + kPadH : 0));
    }

    void fill(QTextDocument& doc, const QModelIndex& index, int width) const
    {
        const QString green = KitMetrics::css(Style::accent);
        const double titleSize = KitMetrics::fontSize(m_view, 16);
        const double subtitleSize = KitMetrics::fontSize(m_view, 12);
        doc.setDocumentMargin(0);
        doc.setDefaultFont(KitMetrics::fontAt(titleSize));
        // The several-items picker keeps each title on one line.
        const QString title = index.data(TitleRole).toString();
        // Only the check-mark picker elides its titles, measured with the bold title font at the
        // text width; the others wrap.
        const QString titleHtml = m_mark == PickerPanel::Mark::check
                                      ? FormulaText::toHtmlElided(title, KitMetrics::fontAt(titleSize, QFont::Bold), width)
                                      : FormulaText::toHtml(title);
        // The sizes are rounded to whole pixels for the CSS; the subtitle block is added only when
        // it has text.
        QString html = u"<div style=\"color:%1; font-size:%2px; font-weight:700;\">%3</div>"_s.arg(
            green, QString::number(qRound(titleSize)), titleHtml);
        const QString subtitle = index.data(SubtitleRole).toString();
        if (!subtitle.isEmpty())
            html += u"<div style=\"color:%1; font-size:%2px; font-weight:400; margin-top:2px;\">%3</div>"_s.arg(
                green, QString::number(qRound(subtitleSize)), FormulaText::toHtml(subtitle));
        doc.setHtml(html);
        doc.setTextWidth(width);
    }

    QListView* m_view;
    PickerPanel::Mark m_mark;
    std::function<bool(int)> m_marked;
};

} // namespace

// Opening or closing the search always drops its text, so a search opened again starts empty.
void SelectOneController::setSearch(bool search)
{
    m_search = search;
    m_textSearch.reset();
    emit changed();
}

void SelectOneController::setTextSearch(const QString& text)
{
    // The text is stored in lower case; `rebuild` compares the field's lower-cased text with it.
    m_textSearch = text.toLower();
    emit changed();
}

PickerPanel::PickerPanel(QList<PickerRow> rows, const QString& title, Mark mark,
                         std::function<bool(int row)> marked, QWidget* sizeContext, QWidget* parent, int leftOut)
    : QWidget(parent), m_controller(new SelectOneController(this)), m_rows(std::move(rows))
{
    setObjectName(u"pickerPanel"_s);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Style::surface);
    setPalette(pal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_appBar = new AppBarApp(title, this);
    column->addWidget(m_appBar);

    m_searchField = new QLineEdit;
    m_searchField->setObjectName(u"pickerSearch"_s);
    m_searchField->setFrame(false);
    m_searchField->setFont(KitMetrics::font(16, QFont::Medium));
    m_searchField->setStyleSheet(u"QLineEdit { color: %2; background: transparent; border: none;"
                                 " selection-background-color: %1; }"_s.arg(Style::cssAlpha(Style::onAccent, 0.35)).arg(Style::css(Style::onAccent)));
    // Each keystroke updates the controller, whose `changed` signal reaches `rebuild` and filters
    // the rows again.
    connect(m_searchField, &QLineEdit::textChanged, m_controller, &SelectOneController::setTextSearch);
    m_searchField->hide();

    // Rows the list's read had to leave out, said above the rows that were read.
    m_unreadable = new UnreadableNotice(this, leftOut);
    column->addWidget(m_unreadable);

    m_body = new QStackedWidget(this);
    column->addWidget(m_body, 1);

    m_list = new QListView(m_body);
    m_list->setObjectName(u"pickerList"_s);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setResizeMode(QListView::Adjust);
    // Batched layout places 200 rows at a time, so a long list does not measure every row before
    // it first shows.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    m_list->setMouseTracking(true);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->setStyleSheet(u"QListView { background: %1; outline: 0; }"_s.arg(Style::css(Style::surface)));
    // Both models and the marks work from this one copy of the rows, so source row positions agree
    // everywhere.
    auto* model = new PickerModel(m_rows, this);
    m_filter = new PickerFilterModel(m_controller, m_rows, this);
    m_filter->setSourceModel(model);
    m_list->setModel(m_filter);
    m_list->setItemDelegate(new PickerDelegate(m_list, mark, marked));
    connect(m_list, &QListView::clicked, this, &PickerPanel::activate);
    // `clicked` covers the mouse and `activated` covers Enter; both go through `activate`, which
    // drops warning rows.
    connect(m_list, &QListView::activated, this, &PickerPanel::activate);
    m_body->addWidget(m_list);

    m_empty = new QWidget(m_body);
    m_empty->setObjectName(u"pickerEmpty"_s);
    auto* emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setContentsMargins(24, 0, 24, 0);
    emptyColumn->setSpacing(8);
    auto* spacer = new QWidget(m_empty);
    // The spacer takes a quarter of the window's height and pushes the empty-list message down.
    spacer->setFixedHeight(KitMetrics::windowSize(sizeContext).height() / 4);
    emptyColumn->addWidget(spacer);
    const AppLocalizations& texts = t();
    auto* none = new QLabel(texts.modalNenhumItemCadastrado(title), m_empty);
    none->setObjectName(u"pickerEmptyTitle"_s);
    auto* create = new QLabel(texts.modalRealizeCadastroParaSelecionar(), m_empty);
    create->setObjectName(u"pickerEmptyHint"_s);
    for (QLabel* label : {none, create}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::accent)));
        emptyColumn->addWidget(label);
    }
    none->setFont(KitMetrics::fontAt(KitMetrics::fontSize(sizeContext, 16), QFont::Black));
    create->setFont(KitMetrics::fontAt(KitMetrics::fontSize(sizeContext, 16)));
    emptyColumn->addStretch(1);
    m_body->addWidget(m_empty);
    // The empty page is chosen only here, from the rows given; a search that finds nothing still
    // shows the list.
    m_body->setCurrentWidget(m_rows.isEmpty() ? m_empty : static_cast<QWidget*>(m_list));

    // Kept for `showEvent`'s choice of start row; the delegate has its own copy for drawing.
    m_marked = std::move(marked);
    connect(m_controller, &SelectOneController::changed, this, &PickerPanel::rebuild);
    // The first `rebuild` puts the title and the search icon in the app bar.
    rebuild();
    m_list->installEventFilter(this);
    m_searchField->installEventFilter(this);
    m_list->setFocus();
}

// `proxyRow` counts filtered rows; a row beyond the filtered count is ignored.
void PickerPanel::enterRows(int proxyRow)
{
    const QModelIndex index = m_filter->index(proxyRow, 0);
    if (!index.isValid())
        return;
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}

void PickerPanel::showStartRow()
{
    // Nothing happens before the first show, while searching, or when there are no rows, so a
    // search's current row is never replaced.
    if (!m_startKnown || m_controller->search() || m_startRow < 0)
        return;
    // Set each time the rows show again (search closed): the filter's reset
    // leaves no row current.
    if (!m_list->currentIndex().isValid())
        enterRows(m_filter->mapFromSource(m_filter->sourceModel()->index(m_startRow, 0)).row());
}

void PickerPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_startKnown) {
        // The row Enter takes at once: the current choice, else the first row
        // that can be chosen. Asked once the caller is built (the marks may
        // read it), and set before the list takes the keys.
        m_startKnown = true;
        // The start row is the first marked row, then the first row without a warning, then row 0.
        // Example: rows [warning, ok, ok] with no mark start at row 1.
        for (int row = 0; row < m_rows.size() && m_startRow < 0; ++row)
            if (m_marked && m_marked(row))
                m_startRow = row;
        for (int row = 0; row < m_rows.size() && m_startRow < 0; ++row)
            if (!m_rows.at(row).warning)
                m_startRow = row;
        if (m_startRow < 0 && !m_rows.isEmpty())
            m_startRow = 0;
        // The current index is cleared so `showStartRow`'s validity test passes and sets the start
        // row.
        m_list->setCurrentIndex({});
        showStartRow();
    }
    // Scrolled to once the panel has its size.
    QTimer::singleShot(0, m_list, [this] {
        if (m_list->currentIndex().isValid())
            m_list->scrollTo(m_list->currentIndex());
    });
}

bool PickerPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Down (or Page Down) from the search goes into the rows found.
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only when the search found a row; otherwise the key stays with the field.
        if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && m_filter->rowCount() > 0) {
            m_list->setFocus(Qt::TabFocusReason);
            enterRows(0);
            return true;
        }
    }
    // Other keys go on to the field and the list as usual.
    return QWidget::eventFilter(watched, event);
}

void PickerPanel::rebuild()
{
    // App bar: the title and a search icon, or the search field and a close icon.
    m_appBar->clearActions();
    if (m_controller->search()) {
        m_appBar->setTitleWidget(m_searchField);
        m_appBar->addAction(MaterialIcon::close, QString(), [this] { m_controller->setSearch(false); });
        // The text is written back only when the field is hidden or differs ignoring case, so
        // typing keeps its cursor. Signals are blocked so the write does not call `setTextSearch`
        // and `rebuild` again.
        if (!m_searchField->isVisible() || m_searchField->text().toLower() != m_controller->textSearch().value_or(QString())) {
            const QSignalBlocker block(m_searchField);
            m_searchField->setText(m_controller->textSearch().value_or(QString()));
        }
        m_searchField->setFocus();
    } else {
        m_appBar->setTitleWidget(nullptr);
        {
            const QSignalBlocker block(m_searchField);
            // Cleared with signals blocked, since `textChanged` would set a search text and emit
            // `changed` again.
            m_searchField->clear();
        }
        m_appBar->addAction(MaterialIcon::search, QString(), [this] { m_controller->setSearch(true); });
        m_list->setFocus();
    }
    // The filter re-reads the query and resets, which leaves no current row; `showStartRow` then
    // sets the start row again when not searching.
    m_filter->refresh();
    showStartRow();
}

QList<int> PickerPanel::visibleRows() const
{
    QList<int> out;
    if (m_rows.isEmpty())
        return out;
    // The values are source positions, in the order the filter shows them.
    for (int i = 0; i < m_filter->rowCount(); ++i)
        out << m_filter->index(i, 0).data(RowRole).toInt();
    return out;
}

// The marks come from the caller's state, so after it changes only a repaint is needed.
void PickerPanel::refreshMarks() { m_list->viewport()->update(); }

void PickerPanel::addFooter(QWidget* footer)
{
    footer->setParent(this);
    // The footer goes below the stacked body, at the end of the panel's column.
    static_cast<QVBoxLayout*>(layout())->addWidget(footer);
}

void PickerPanel::activate(const QModelIndex& proxyIndex)
{
    // Warning rows are enabled, so clicks on them reach here; they are dropped at this point.
    if (!proxyIndex.isValid() || proxyIndex.data(WarningRole).isValid())
        return;
    // The source position is emitted, so a search's filtering does not shift the caller's index.
    emit rowActivated(proxyIndex.data(RowRole).toInt());
}
