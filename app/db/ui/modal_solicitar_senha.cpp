/*
 * Builds the backup's password dialog, an OverlayDialog with one field, or two for a new password,
 * each capped by a length validator. An eye button switches both fields between hidden and shown,
 * and a note under the fields turns red when input is refused. confirm checks the fields and only
 * then stores the answer and accepts. runPasswordDialog waits for the dialog to close, copies the
 * answer, clears the fields and schedules the dialog's deletion. The two public functions only
 * choose the texts and whether the password is asked twice.
 */
#include "db/ui/modal_solicitar_senha.h"

#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// Refuses a text longer than the limit whole, so a paste is never cut short.
class LengthLimit : public QValidator {
public:
    LengthLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    // Returning Invalid makes QLineEdit drop the whole edit and emit inputRejected. With 8
    // characters typed, a paste of 5 would make 13, which is more than 10, so the text stays at 8.
    // No Intermediate state is used.
    State validate(QString& input, int&) const override { return input.size() > m_limit ? Invalid : Acceptable; }

private:
    int m_limit;
};

} // namespace

QLineEdit* PasswordDialog::makeField(QWidget* card, const QString& hint)
{
    auto* field = new QLineEdit(card);
    // The validator is parented to the field, so it is destroyed with it.
    field->setValidator(new LengthLimit(kMaxLength, field));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(hint);
    QFont fieldFont = KitMetrics::font(16);
    fieldFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    field->setFont(fieldFont);
    field->setMinimumHeight(48);
    // The 44 px right padding keeps the typed text clear of the eye button, which is laid out
    // inside the field.
    field->setStyleSheet(u"QLineEdit { color: %1; background: %2; border: none; border-radius: 4px;"
                         " padding: 0 44px 0 12px; }"_s.arg(Style::css(Style::textInk), Style::css(Style::surfaceSunken)));
    // A refused edit turns the note red, and the next accepted edit turns it back to the muted
    // colour.
    connect(field, &QLineEdit::inputRejected, this, [this] { showLimit(true); });
    connect(field, &QLineEdit::textEdited, this, [this] { showLimit(false); });
    return field;
}

PasswordDialog::PasswordDialog(QWidget* context, const QString& title, const QString& description, bool askTwice)
    : OverlayDialog(context)
{
    setObjectName(u"passwordDialog"_s);
    setDismissible(false);

    auto* card = new QWidget(this);
    card->setObjectName(u"passwordCard"_s);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(u"QWidget#passwordCard { background: %1; border-radius: 28px; }"_s.arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);

    auto* lock = new QLabel(card);
    lock->setObjectName(u"passwordLock"_s);
    lock->setPixmap(MaterialIcon::pixmap(MaterialIcon::lock, 42, Style::accent));
    lock->setAlignment(Qt::AlignCenter);
    column->addWidget(lock);
    column->addSpacing(16);

    m_title = new QLabel(title, card);
    m_title->setObjectName(u"passwordTitle"_s);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 18), QFont::Bold));
    m_title->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textInk)));
    column->addWidget(m_title);
    column->addSpacing(8);

    m_description = new QLabel(description, card);
    m_description->setObjectName(u"passwordDescription"_s);
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 14)));
    m_description->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textInk)));
    column->addWidget(m_description);
    column->addSpacing(24);

    m_field = makeField(card, t().loginSenha());
    m_field->setObjectName(u"passwordField"_s);
    // The eye sits at the end of the field, inside it.
    m_eye = new QToolButton(m_field);
    m_eye->setObjectName(u"passwordEye"_s);
    m_eye->setCursor(Qt::PointingHandCursor);
    // NoFocus keeps the caret in the field when the eye is clicked.
    m_eye->setFocusPolicy(Qt::NoFocus);
    m_eye->setAutoRaise(true);
    m_eye->setIconSize(QSize(22, 22));
    m_eye->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    auto* fieldRow = new QHBoxLayout(m_field);
    fieldRow->setContentsMargins(0, 0, 8, 0);
    fieldRow->addStretch(1);
    fieldRow->addWidget(m_eye);
    column->addWidget(m_field);
    // Only askTwice creates m_repeat; otherwise it stays null, and setObscured, confirm and
    // runPasswordDialog each test for that.
    if (askTwice) {
        m_repeat = makeField(card, t().modalSolicitarSenhaRepetir());
        m_repeat->setObjectName(u"passwordRepeat"_s);
        column->addSpacing(8);
        column->addWidget(m_repeat);
    }

    m_limit = new QLabel(t().modalSolicitarSenhaLimite(), card);
    m_limit->setObjectName(u"passwordLimit"_s);
    m_limit->setFont(KitMetrics::font(12));
    column->addWidget(m_limit);
    // This gives the note its initial muted colour. It must run after m_limit exists.
    showLimit(false);

    m_error = new QLabel(card);
    m_error->setObjectName(u"passwordError"_s);
    m_error->setWordWrap(true);
    m_error->setFont(KitMetrics::font(12));
    m_error->setStyleSheet(u"color: %1; padding: 4px 12px 0 12px;"_s.arg(Style::css(Style::errorText)));
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(24);

    const AppLocalizations& texts = t();
    m_cancel = new QPushButton(texts.modalBotaoCancelar(), card);
    m_cancel->setObjectName(u"passwordCancel"_s);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setMinimumHeight(40);
    m_cancel->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: none; padding: 0 12px;"
                            " font-weight: 500; }"
                            "QPushButton:pressed { background: %2; }"_s.arg(Style::css(Style::accent), Style::css(Style::surfaceSunken)));
    m_confirm = new QPushButton(texts.modalBotaoConfirmar(), card);
    m_confirm->setObjectName(u"passwordConfirm"_s);
    m_confirm->setCursor(Qt::PointingHandCursor);
    m_confirm->setMinimumHeight(40);
    // The first arg fills %1 and %2 and the second fills %3, which is why the text colour is
    // numbered last.
    m_confirm->setStyleSheet(u"QPushButton { background: %1; color: %3; border: none; border-radius: 20px;"
                             " padding: 0 24px; font-weight: 500; }"
                             "QPushButton:pressed { background: %2; }"_s.arg(KitMetrics::css(Style::accent),
                                                                             KitMetrics::css(Style::accent.darker(120))).arg(Style::css(Style::onAccent)));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    connect(m_eye, &QToolButton::clicked, this, &PasswordDialog::toggleObscured);
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_confirm, &QPushButton::clicked, this, &PasswordDialog::confirm);
    // Enter in a field is the same as "confirm".
    setDefaultAction(m_confirm);

    // This runs after the eye and any repeat field exist, so both fields start hidden and the eye
    // gets its first icon.
    setObscured(true);
    setPanel(card, 0, 16, false);
    m_field->setFocus();
}

// With the field showing dots, echoMode equals Password, so the argument is false and the text is
// revealed. A second click hides it again.
void PasswordDialog::toggleObscured() { setObscured(m_field->echoMode() != QLineEdit::Password); }

void PasswordDialog::showLimit(bool exceeded)
{
    // The property records the state for anything that queries the label, and the style sheet is
    // rebuilt with the matching colour.
    m_limit->setProperty("exceeded", exceeded);
    m_limit->setStyleSheet(u"color: %1; padding: 4px 12px 0 12px;"_s.arg(
        Style::css(exceeded ? Style::errorText : Style::textMuted)));
}

void PasswordDialog::setObscured(bool obscured)
{
    m_field->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    // The repeat field always copies the first field's mode, so one eye governs both.
    if (m_repeat)
        m_repeat->setEchoMode(m_field->echoMode());
    // The eye is crossed out while the text is hidden.
    m_eye->setIcon(MaterialIcon::icon(obscured ? MaterialIcon::visibilityOff : MaterialIcon::visibility, 22, Style::textMuted));
    m_eye->setProperty("obscured", obscured);
}

void PasswordDialog::confirm()
{
    // Checked only here: typing never shows the error.
    if (m_field->text().isEmpty()) {
        m_error->setText(t().modalSolicitarSenhaObrigatoria());
        m_error->show();
        return;
    }
    // The empty check comes first. An empty first field therefore reports "required" even when the
    // repeat field holds text.
    if (m_repeat && m_repeat->text() != m_field->text()) {
        m_error->setText(t().modalSolicitarSenhaDiferentes());
        m_error->show();
        return;
    }
    // m_answer is set only here, so cancelling leaves it empty and the caller gets nullopt.
    m_answer = m_field->text();
    done(QDialog::Accepted);
}

namespace {

QCoro::Task<std::optional<QString>> runPasswordDialog(QPointer<PasswordDialog> dialog)
{
    // The QPointer becomes null if the dialog was destroyed while it was open, and nothing is then
    // read from it.
    co_await OverlayDialog::run(dialog.data());
    if (!dialog)
        co_return std::nullopt;
    // The answer is copied before the fields are cleared, since clearing does not touch m_answer.
    std::optional<QString> answer = dialog->answer();
    // The typed text stays in the fields' buffers only as long as the dialog lives.
    dialog->field()->clear();
    if (dialog->repeatField())
        dialog->repeatField()->clear();
    // Deletion is deferred to the event loop rather than done at once.
    dialog->deleteLater();
    co_return answer;
}

} // namespace

QCoro::Task<std::optional<QString>> modalSolicitarSenha(QWidget* context, std::optional<QString> title,
                                                        std::optional<QString> description)
{
    const AppLocalizations& texts = t();
    // A missing title or description falls back to the dialog's own texts.
    QPointer<PasswordDialog> dialog =
        new PasswordDialog(context, title.value_or(texts.modalSolicitarSenhaAcessoRestrito()),
                           description.value_or(texts.modalSolicitarSenhaDescricao()));
    std::optional<QString> answer = co_await runPasswordDialog(dialog);
    co_return answer;
}

QCoro::Task<std::optional<QString>> modalCriarSenha(QWidget* context, QString title, QString description)
{
    QPointer<PasswordDialog> dialog = new PasswordDialog(context, title, description, true);
    std::optional<QString> answer = co_await runPasswordDialog(dialog);
    co_return answer;
}
