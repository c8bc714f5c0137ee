/*
 * Builds the numeric field: an optional caption above a frameless QLineEdit, painted over a
 * rounded tinted box. The edit accepts only what SemSinal lets through. It keeps its text in step
 * with an optional TextEditingController in both directions and reports each user edit as a
 * double. Fonts and colours are set in restyle, which reruns on font or parent changes. Focus
 * changes pass through the event filter to redraw the outline and reformat the text.
 */
#include "fertilization/ui/input_number2.h"

#include "common/app_string.h"
#include "common/decimal_input_formatter.h"
#include "kit/kit_metrics.h"
#include "kit/input_style.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Amounts, shares and spacings are never negative: a minus sign is refused.
class SemSinal : public DecimalInputFormatter {
public:
    using DecimalInputFormatter::DecimalInputFormatter;
    // A minus anywhere makes the whole text Invalid before the decimal rules run, so "-1,5" or
    // "1-" is refused outright rather than held as Intermediate.
    State validate(QString& input, int& pos) const override
    {
        if (input.contains(u'-'))
            return Invalid;
        return DecimalInputFormatter::validate(input, pos);
    }
};
} // namespace

InputNumber2::InputNumber2(Args args, QWidget* parent)
    : QWidget(parent), m_args(std::move(args)), m_controller(m_args.controller)
{
    setObjectName(QStringLiteral("inputNumber2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(0);
    if (!m_args.label.isEmpty()) {
        m_label = new QLabel(m_args.label, this);
        m_label->setWordWrap(true);
        column->addWidget(m_label);
    }
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    // The validator allows two decimals and is parented to the edit, so it is deleted with it.
    m_edit->setValidator(new SemSinal(2, QString(), m_edit));
    m_edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    column->addWidget(m_edit);
    m_edit->installEventFilter(this);
    if (m_args.width > 0)
        setFixedWidth(m_args.width);
    // Width 0 lets the field grow horizontally; the height is always fixed.
    setSizePolicy(m_args.width > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);

    if (m_controller) {
        // The controller's text is shown first and its later changes are mirrored. The inequality
        // check keeps an echo of this field's own edit from calling setText again and moving the
        // cursor.
        m_edit->setText(m_controller->text());
        connect(m_controller, &TextEditingController::textChanged, m_edit, [this](const QString& text) {
            if (m_edit->text() != text)
                m_edit->setText(text);
        });
    }
    // textEdited fires only for user edits, not for setText, so text pushed from the controller is
    // never reported back through onChanged.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_controller)
            m_controller->setText(text);
        if (m_args.onChanged)
            m_args.onChanged(AppString::toDoubleReplace(text, m_args.strip));
    });
    restyle();
}

void InputNumber2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is drawn only while the edit has focus; the fill is always drawn.
    p.setPen(m_edit->hasFocus() ? QPen(Style::accent, 1) : Qt::NoPen);
    p.setBrush(Style::accentTint);
    // The half-pixel inset keeps the 1-pixel pen inside the widget's rect so the outline is not
    // clipped at the edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void InputNumber2::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Font sizes come from KitMetrics::fontSize(this, ...), so they are recomputed when this
    // widget's font or parent changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange)
        restyle();
}

void InputNumber2::restyle()
{
    if (m_label) {
        m_label->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 12)));
        m_label->setStyleSheet(Style::textColorCss(Style::textInk));
    }
    m_edit->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 15)));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                              .arg(Style::css(Style::textStrong)));
}

bool InputNumber2::eventFilter(QObject* watched, QEvent* event)
{
    // The box draws its outline while the field has the focus; the text shows the
    // value the one way it reads (no grouping, the language's decimal separator),
    // which changes no value, so nothing is reported.
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        InputStyle::showAs(m_edit, m_controller, DecimalInputFormatter::editText(m_edit->text(), t().localeName()));
        update();
    }
    return QWidget::eventFilter(watched, event);
}
