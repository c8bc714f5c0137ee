/*
 * FormulaComboBox is a combo box whose item data holds each text in the formula markup and whose
 * plain text holds the same text with the markup removed. It paints the closed box from that data,
 * and its delegate paints the popup rows from it through FormulaQuimica. SelectDropdown stacks
 * such a combo, an underline that follows it and a bottom spacer in one column. It keeps the
 * chosen item in m_choice and reports only choices the user makes. restyle sets the fonts and
 * spacing at construction and again on every show.
 */
#include "kit/select_dropdown.h"

#include "kit/style.h"
#include "common/app_string.h"
#include "common/formula_quimica.h"
#include "kit/input_style.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kArrow = 24;

// The popup's rows: the text in the formula markup, primary colour, weight 600.
class FormulaItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Width is the formula's width plus 16 px on each side; height is the text plus 16, but never
    // under 40. A text measuring 80.3 by 18.2 gives 113 by 40.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSizeF size = FormulaQuimica::size(index.data(Qt::UserRole).toString(), option.font);
        return {int(std::ceil(size.width())) + 32, std::max(40, int(std::ceil(size.height())) + 16)};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        // A selected or hovered row gets a light accent tint; every other row is painted over with
        // the surface colour.
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            p->fillRect(option.rect, Style::withAlpha(Style::accent, 30));
        else
            p->fillRect(option.rect, Style::surface);
        const QString text = index.data(Qt::UserRole).toString();
        const QSizeF size = FormulaQuimica::size(text, option.font);
        p->setPen(Style::accent);
        // The text starts 16 px in from the left, matching the padding in sizeHint, and is centred
        // vertically.
        FormulaQuimica::paint(*p, QPointF(option.rect.left() + 16, option.rect.top() + (option.rect.height() - size.height()) / 2),
                              text, option.font);
        p->restore();
    }
};

} // namespace

FormulaComboBox::FormulaComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new FormulaItemDelegate(this));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

// The width comes from the widest item, not the current one, so the box keeps its width when the
// choice changes. The height is the current text's height or the font's line height, whichever is
// larger, plus 8.
QSize FormulaComboBox::sizeHint() const
{
    double widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, FormulaQuimica::size(itemData(i).toString(), font()).width());
    const QSizeF one = FormulaQuimica::size(currentData().toString(), font());
    return {int(std::ceil(widest)) + kArrow + 8, std::max(int(std::ceil(one.height())), fontMetrics().height()) + 8};
}

// Only the arrow plus 16 px is required; a narrower box clips the text in paintEvent.
QSize FormulaComboBox::minimumSizeHint() const { return {kArrow + 16, sizeHint().height()}; }

void FormulaComboBox::showPopup()
{
    QComboBox::showPopup();
    // With no current item, the first row is made current, so the popup has a highlighted row.
    if (currentIndex() < 0 && count() > 0)
        view()->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()));
}

// QComboBox's own painting is never called; the box, its focus tint and its arrow are all drawn
// here.
void FormulaComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasFocus())
        p.fillRect(rect(), Style::withAlpha(Style::accent, 18));
    const QString text = currentData().toString();
    const QSizeF size = FormulaQuimica::size(text, font());
    // The clip stops 4 px short of the arrow, so a long formula never runs under it.
    const QRectF area(0, 0, width() - kArrow - 4, height());
    p.save();
    p.setClipRect(area);
    p.setPen(Style::accent);
    FormulaQuimica::paint(p, QPointF(0, (height() - size.height()) / 2), text, font());
    p.restore();
    const QPixmap arrow = MaterialIcon::pixmap(MaterialIcon::arrowDropDown, kArrow, Style::accent);
    // The arrow sits at the right edge, centred vertically.
    p.drawPixmap(width() - kArrow, (height() - kArrow) / 2, arrow);
}

SelectDropdown::SelectDropdown(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("selectDropdown"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_combo = new FormulaComboBox(this);
    m_combo->setObjectName(QStringLiteral("selectDropdownCombo"));
    for (const QString& item : m_args.items)
        // Shown text without the markup (keyboard search, screen readers); the markup to draw.
        m_combo->addItem(AppString::hasFormulaMarkup(item) ? AppString::cleanQuimica(item) : item, item);
    column->addWidget(m_combo);
    m_underline = new InputStyle::Underline(this);
    column->addWidget(m_underline);
    m_underline->follow(m_combo);
    m_bottomSpace = new QWidget(this);
    column->addWidget(m_bottomSpace);

    // The choice: the value when it is one of the items, else the first item
    // (or none, when asked).
    m_choice = m_args.value.value_or(m_args.items.value(0));
    const int at = m_args.items.indexOf(m_choice);
    const bool nothing = at < 0 && (m_args.unknownShowsNothing || m_args.items.isEmpty());
    m_combo->setCurrentIndex(at >= 0 ? at : nothing ? -1 : 0);
    if (nothing)
        m_choice.clear();
    else if (at < 0)
        m_choice = m_args.items.value(0);
    // activated fires only on a user's pick, not on the setCurrentIndex above, so onChanged is not
    // called during construction.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        // An index outside the items is ignored, leaving the choice unchanged.
        if (index < 0 || index >= m_args.items.size())
            return;
        m_choice = m_args.items.at(index);
        if (m_args.onChanged)
            m_args.onChanged(m_choice);
    });
    restyle();
}

void SelectDropdown::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sizes come from KitMetrics for this widget, so they are worked out again on each show,
    // not only at construction.
    restyle();
}

void SelectDropdown::restyle()
{
    // The closed box and the popup list share one font, so the sizes measured in sizeHint match
    // the rows.
    const QFont font = KitMetrics::fontAt(KitMetrics::fontSize(this, 14), QFont::DemiBold);
    m_combo->setFont(font);
    m_combo->view()->setFont(font);
    m_bottomSpace->setFixedHeight(qRound(KitMetrics::fontSize(this, 12)));
}
