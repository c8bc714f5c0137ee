/*
 * A QLabel that shows one line of formula markup cut to its current width. setMarkup and setPlain
 * store the source text and the plain flag, then relayout rebuilds the shown text: rich text from
 * FormulaText, or plain text elided by the font metrics. Resizes and font changes run relayout
 * again. sizeHint reports the uncut size, while minimumSizeHint lets layouts shrink the width to
 * zero.
 */
#include "kit/formula_elided_label.h"

#include "common/app_string.h"
#include "common/formula_quimica.h"
#include "kit/formula_text.h"

#include <QEvent>

#include <cmath>

FormulaElidedLabel::FormulaElidedLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(false);
    // An ignored horizontal policy lets the layout hand out any width; relayout then cuts the text
    // to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMarkup(text);
}

void FormulaElidedLabel::setMarkup(const QString& text)
{
    m_markup = text;
    // Screen readers get the plain text.
    setAccessibleName(!m_plain && AppString::hasFormulaMarkup(text) ? AppString::cleanQuimica(text) : text);
    relayout();
    updateGeometry();
}

void FormulaElidedLabel::setPlain(bool plain)
{
    m_plain = plain;
    setTextFormat(plain ? Qt::PlainText : Qt::RichText);
    setAccessibleName(plain ? m_markup : AppString::cleanQuimica(m_markup));
    relayout();
    updateGeometry();
}

int FormulaElidedLabel::widthIn(const QFont& font) const
{
    if (m_plain)
        return QFontMetrics(font).horizontalAdvance(m_markup) + 2;
    return int(std::ceil(FormulaQuimica::size(m_markup, font).width())) + 2;
}

QSize FormulaElidedLabel::sizeHint() const
{
    if (m_plain)
        return {widthIn(font()), fontMetrics().height()};
    const QSizeF size = FormulaQuimica::size(m_markup, font());
    return {widthIn(font()), std::max(int(std::ceil(size.height())), fontMetrics().height())};
}

QSize FormulaElidedLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void FormulaElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void FormulaElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

void FormulaElidedLabel::relayout()
{
    // Before the first layout the width is 0, so a huge limit keeps the text uncut. A 100-pixel
    // label cuts at 98.
    const double width = this->width() > 0 ? this->width() - 2 : 1e6;
    if (m_plain) {
        setText(fontMetrics().elidedText(m_markup, Qt::ElideRight, int(width)));
        return;
    }
    setText(FormulaText::toHtmlElided(m_markup, font(), width));
}
