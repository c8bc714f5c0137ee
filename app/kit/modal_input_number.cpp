/*
 * Implements the number prompt. InputNumberDialog lays out a title, an optional subtitle, an
 * InputNumber field and a hidden error line. Below them come an optional line of values already
 * added, and cancel and save buttons. save() validates the trimmed text in this order: empty text
 * cancels, and text without a digit marks the field as wrong. Otherwise the parsed value goes
 * through the optional check callback, and a message from the check refuses the save and is shown
 * under the field. The next edit clears that state. modalInputNumber awaits the dialog and returns
 * what value() holds, which only a successful save sets.
 */
#include "kit/modal_input_number.h"

#include "kit/style.h"
#include "common/double_format.h"
#include "common/text_editing_controller.h"
#include "common/text_scale.h"
#include "kit/input_style.h"
#include "kit/dialog_card.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Panel width at normal text size. The constructor scales it by TextScale::current().
constexpr int kMaxWidth = 420;
// Smallest width of the field in pixels, whatever its caption.
constexpr int kInputWidth = 100;

} // namespace

QString InputNumberDialog::valuesText(const QList<double>& values)
{
    QString out;
    // Each value gets one leading and two trailing spaces, so neighbours are three spaces apart
    // and the label can wrap between them.
    for (double v : values)
        out += u" "_s + DoubleFormat::toFormatWithTwoDecimals(v) + u"  "_s;
    return out;
}

InputNumberDialog::InputNumberDialog(QWidget* context, const QString& label, const QString& title,
                                     std::optional<Qt::InputMethodHints> keyboardType, const QList<double>& listValues,
                                     const std::optional<QString>& subTitle, InputNumberCheck check)
    : OverlayDialog(context), m_text(new TextEditingController({}, this)), m_check(std::move(check))
{
    setObjectName(u"inputNumberDialog"_s);
    const AppLocalizations& texts = t();
    QWidget* card = makeDialogCard(this, 16, u"inputNumberCard"_s);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 16, 12);
    column->setSpacing(8);

    m_title = new QLabel(title, card);
    m_title->setObjectName(u"inputNumberTitle"_s);
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 16), QFont::Black));
    m_title->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::emphasis)));
    column->addWidget(m_title);

    if (subTitle) {
        auto* sub = new QLabel(*subTitle, card);
        sub->setObjectName(u"inputNumberSubtitle"_s);
        sub->setWordWrap(true);
        sub->setTextFormat(Qt::PlainText);
        sub->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 14), QFont::DemiBold));
        sub->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::accent)));
        column->addWidget(sub);
    }

    m_input = new InputNumber({.controller = m_text, .label = label, .autofocus = true, .keyboardType = keyboardType},
                              card);
    // As wide as its caption resting in it, never narrower than a number
    // needs; the dialog's width bounds it (a longer caption is cut there).
    m_input->setMaximumWidth(std::max(kInputWidth, m_input->captionWidth()));
    column->addWidget(m_input);
    m_error = new QLabel(card);
    m_error->setObjectName(u"inputNumberError"_s);
    m_error->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 12), QFont::DemiBold));
    m_error->setStyleSheet(Style::textColorCss(Style::errorText));
    m_error->hide();
    column->addWidget(m_error);
    // A new edit clears the refusal of the last one.
    connect(m_input->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_input->setError(false);
        // Re-places the panel only when the error line was visible, because hiding it changes the
        // card's height.
        if (!m_error->isHidden()) {
            m_error->hide();
            placePanel();
        }
    });

    if (!listValues.isEmpty()) {
        auto* caption = new QLabel(texts.modalInputNumberValoresAdicionados(), card);
        caption->setObjectName(u"inputNumberValuesCaption"_s);
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 14)));
        column->addWidget(caption);
        m_values = new QLabel(valuesText(listValues), card);
        m_values->setObjectName(u"inputNumberValues"_s);
        m_values->setWordWrap(true);
        m_values->setTextFormat(Qt::PlainText);
        m_values->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 12)));
        m_values->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::accentDark)));
        column->addWidget(m_values);
    }

    // Both buttons take their pixel size from the same scaled 14 size.
    const double buttonPx = KitMetrics::fontSize(context, 14);
    m_cancel = makeDialogTextButton(texts.modalBotaoCancelarSair(), Style::textMuted, buttonPx, card);
    m_cancel->setObjectName(u"inputNumberCancel"_s);
    m_save = makeDialogTextButton(texts.salvar(), Style::accent, buttonPx, card);
    m_save->setObjectName(u"inputNumberSave"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Save goes through validation instead of accepting directly.
    connect(m_save, &QPushButton::clicked, this, &InputNumberDialog::save);
    // Enter in the field is "Save", with its checks.
    setDefaultAction(m_save);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addSpacing(8);
    column->addLayout(buttons);

    // Larger texts get a wider dialog, so the field's caption still fits.
    setPanel(card, int(kMaxWidth * TextScale::current()), 24, false);
}

void InputNumberDialog::save()
{
    const QString text = m_text->text().trimmed();
    // An empty field counts as a cancel, not as an error.
    if (text.isEmpty()) {
        done(QDialog::Rejected);
        return;
    }
    // A lone separator reads as no number at all: it is not saved as 0.
    if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) {
        m_input->setError(true);
        m_input->lineEdit()->setFocus();
        return;
    }
    // Parsing is left to the field, so it follows the same rules as its input.
    const double value = m_input->valueOf(text);
    if (m_check) {
        // A returned message refuses the value. nullopt lets it through.
        if (const std::optional<QString> refused = m_check(value)) {
            m_error->setText(*refused);
            m_error->show();
            // The shown error line adds height, so the card is resized and re-placed before focus
            // returns to the field.
            panel()->adjustSize();
            placePanel();
            m_input->setError(true);
            m_input->lineEdit()->setFocus();
            return;
        }
    }
    // The only place a value is stored, reached only after every check has passed.
    m_value = value;
    done(QDialog::Accepted);
}

QCoro::Task<std::optional<double>> modalInputNumber(QWidget* context, const QString& label, const QString& title,
                                                     std::optional<Qt::InputMethodHints> keyboardType,
                                                     QList<double> listValues, std::optional<QString> subTitle,
                                                     InputNumberCheck check)
{
    // QPointer, because the dialog may be destroyed while the coroutine is suspended.
    QPointer<InputNumberDialog> dialog =
        new InputNumberDialog(context, label, title, keyboardType, listValues, subTitle, std::move(check));
    co_await OverlayDialog::run(dialog);
    std::optional<double> value;
    if (dialog) {
        // If the dialog is gone, the result stays nullopt.
        value = dialog->value();
        dialog->deleteLater();
    }
    co_return value;
}
