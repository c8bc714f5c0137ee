/*
 * The shared base of one-line text inputs. It holds a frameless QLineEdit and a caption placed by
 * hand inside a fixed-height box, plus an underline and two spacers. The text syncs both ways with
 * the caller's controller, and subclasses hear user edits through edited. restyle sizes the fonts
 * and the box from the scaled metrics. placeLabel then positions the edit and the caption after
 * each resize, focus change and text change.
 */
#include "kit/input_field.h"

#include "kit/style.h"
#include "common/text_editing_controller.h"
#include "kit/formula_elided_label.h"
#include "kit/input_style.h"
#include "kit/kit_metrics.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The caption's size while it floats above the text.
constexpr double kFloatingScale = 0.75;
} // namespace

InputField::InputField(TextEditingController* controller, const QString& label, bool markup, bool autofocus,
                       QWidget* parent)
    : QWidget(parent), m_controller(controller), m_autofocus(autofocus)
{
    setObjectName(QStringLiteral("inputField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topSpace = new QWidget(this);
    column->addWidget(m_topSpace);

    // The caption is placed by hand over the box, so it can rest in the line
    // or float above it.
    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("inputFieldBox"));
    m_edit = new QLineEdit(m_box);
    m_edit->setObjectName(QStringLiteral("inputFieldEdit"));
    m_edit->setFrame(false);
    m_edit->setTextMargins(0, 0, 0, 0);
    // With a markup caption the edit gets no accessible name; a plain caption names it directly.
    m_edit->setAccessibleName(markup ? QString() : label);
    m_label = new FormulaElidedLabel(QString(), m_box);
    m_label->setObjectName(QStringLiteral("inputFieldLabel"));
    // Plain is set before the markup because setMarkup reads the flag when it chooses the
    // accessible name.
    m_label->setPlain(!markup);
    m_label->setMarkup(label);
    // Clicks on the resting caption reach the field.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(m_box);
    m_underline = new InputStyle::Underline(this);
    column->addWidget(m_underline);
    m_bottomSpace = new QWidget(this);
    column->addWidget(m_bottomSpace);

    if (m_controller) {
        m_edit->setText(m_controller->text());
        connect(m_controller, &TextEditingController::textChanged, this, [this](const QString& text) {
            // Skipping equal text keeps setText from resetting the cursor when the change came
            // from this field's own edit.
            if (m_edit->text() != text)
                m_edit->setText(text);
            placeLabel();
        });
    }
    // textEdited fires only for user edits, not setText, so text pushed by the controller does not
    // loop back into it.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_controller)
            m_controller->setText(text);
        edited(text);
        placeLabel();
    });
    // The filter watches the edit's focus changes, which decide whether the caption floats.
    m_edit->installEventFilter(this);
    m_underline->follow(m_edit);
    setFocusProxy(m_edit);
    InputStyle::releaseFocusOnOutsideClicks();
    restyle();
}

void InputField::setError(bool error) { m_underline->setError(error); }

int InputField::captionWidth() const
{
    // Measured in the resting caption's font, which is larger than the floating one.
    return m_label->widthIn(KitMetrics::fontAt(m_edit->font().pixelSize(), QFont::DemiBold));
}

bool InputField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        placeLabel();
    return QWidget::eventFilter(watched, event);
}

void InputField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabel();
}

void InputField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    restyle();
    if (m_autofocus) {
        m_autofocus = false;
        // Focus is deferred to the next event-loop pass, and the flag is cleared so it happens on
        // the first show only.
        QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->setFocus(Qt::OtherFocusReason); });
    }
}

void InputField::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        restyle();
}

void InputField::restyle()
{
    const double small = KitMetrics::fontSize(this, 12);
    m_topSpace->setFixedHeight(qRound(small));
    m_bottomSpace->setFixedHeight(qRound(small));
    const QFont text = KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::DemiBold);
    m_edit->setFont(text);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; padding: 0; }")
                              .arg(KitMetrics::css(Style::accent)));
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, Style::accent);
    m_edit->setPalette(pal);
    m_label->setStyleSheet(Style::textColorCss(Style::textHint));
    const int editHeight = QFontMetrics(text).height() + 6;
    // The box height is the floating caption's line plus the edit row. This leaves room above the
    // edit for the caption when it floats.
    const int floatingHeight = QFontMetrics(KitMetrics::fontAt(text.pixelSize() * kFloatingScale)).height() + 2;
    m_box->setFixedHeight(floatingHeight + editHeight);
    placeLabel();
}

void InputField::placeLabel()
{
    const QFont text = m_edit->font();
    const int editHeight = QFontMetrics(text).height() + 6;
    // The edit sits at the bottom of the box; top is the room above it for the floating caption.
    const int top = m_box->height() - editHeight;
    // The line edit keeps a margin of its own before the text: the text lines
    // up with the caption.
    m_edit->setGeometry(-2, top, m_box->width() + 2, editHeight);
    // The caption floats while the edit has focus or holds text, and rests in the line otherwise.
    const bool floating = m_edit->hasFocus() || !m_edit->text().isEmpty();
    const QFont labelFont =
        KitMetrics::fontAt(floating ? text.pixelSize() * kFloatingScale : text.pixelSize(), QFont::DemiBold);
    // The font is set only when it differs, which spares the label a relayout on every call.
    if (m_label->font() != labelFont)
        m_label->setFont(labelFont);
    const int labelHeight = m_label->sizeHint().height();
    // A resting caption is centred in the edit row. With editHeight 28 and labelHeight 20, it sits
    // 4 pixels below top.
    m_label->setGeometry(0, floating ? 0 : top + (editHeight - labelHeight) / 2, m_box->width(), labelHeight);
}
