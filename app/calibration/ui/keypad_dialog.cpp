/*
 * Implements a full-window numeric keypad dialog over a `KeypadText` editor. Every input goes
 * through `press`: on-screen keys, and the physical digits, separators, Backspace and Enter mapped
 * in `keyPressEvent`. `press` edits the text or accepts the dialog, then calls `refresh` to redraw
 * the large display with the unit. `ask` wraps the dialog in a coroutine that waits for it to
 * close and returns the typed text read as a number.
 */
#include "calibration/ui/keypad_dialog.h"

#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These labels also serve as key identities. `press` and `key()` compare against them, so changing
// a label changes how the key behaves.
const QString kBackspace = u"⌫"_s;
const QString kConfirm = u"ok"_s;

} // namespace

KeypadDialog::KeypadDialog(QWidget* context, std::optional<double> value, const QString& title, const QString& unit)
    : OverlayDialog(context), m_text(value), m_unit(unit), m_display(new QLabel), m_back(new QPushButton)
{
    setObjectName(u"keypadDialog"_s);
    // Clicking outside the panel must not close the dialog.
    setDismissible(false);
    auto* panel = new QWidget;
    panel->setObjectName(u"keypadPanel"_s);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(u"QWidget#keypadPanel { background: %1; }"_s.arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 32);
    column->setSpacing(0);

    // The white title bar: back arrow and title in black.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 16, 8);
    m_back->setObjectName(u"keypadBack"_s);
    m_back->setFlat(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(MaterialIcon::icon(MaterialIcon::arrowBack, 24, Style::iconDark));
    m_back->setIconSize(QSize(24, 24));
    m_back->setFixedSize(44, 44);
    m_back->setStyleSheet(u"QPushButton { border: none; background: transparent; }"_s);
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(m_back);
    bar->addWidget(SprayerWidgets::label(title, 20, QFont::Medium, Style::textInk), 1);
    column->addLayout(bar);

    m_display->setObjectName(u"keypadDisplay"_s);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setTextFormat(Qt::RichText);
    column->addWidget(m_display, 1);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 0, 24, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Each key records its label in a property, and `key()` looks keys up by that property. Every
    // click sends the label to `press`.
    auto addKey = [&](const QString& label, int row, int col, const QColor& color) {
        auto* b = new QPushButton;
        b->setObjectName(u"key_"_s + label);
        b->setProperty("keyLabel", label);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(56);
        // The keys never take focus, so typed keys keep reaching the dialog's `keyPressEvent`.
        b->setFocusPolicy(Qt::NoFocus);
        // The confirm key shows a check icon in place of its "ok" text.
        if (label == kConfirm) {
            b->setIcon(MaterialIcon::icon(MaterialIcon::checkCircle, 52, Style::accent));
            b->setIconSize(QSize(52, 52));
        } else {
            b->setText(label);
        }
        b->setFont(KitMetrics::font(30));
        b->setStyleSheet(u"QPushButton { border: none; background: transparent; color: %1; border-radius: 8px; }"
                         "QPushButton:hover { background: %2; }"
                         "QPushButton:pressed { background: %3; }"_s.arg(Style::css(color), Style::css(Style::surfaceHover),
                                                                          Style::css(Style::surfacePressed)));
        connect(b, &QPushButton::clicked, this, [this, label] { press(label); });
        grid->addWidget(b, row, col);
        m_keys.append(b);
    };
    // A blank key fills the top-left cell of the grid. `press` ignores its empty label.
    addKey(QString(), 0, 0, Style::textInk);
    addKey(u"C"_s, 0, 1, Style::textInk);
    addKey(kBackspace, 0, 2, Style::errorText);
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background: %1;"_s.arg(Style::css(Style::divider)));
    grid->addWidget(rule, 1, 0, 1, 3);
    const QStringList digits = {u"7"_s, u"8"_s, u"9"_s, u"4"_s, u"5"_s, u"6"_s, u"1"_s, u"2"_s, u"3"_s};
    // Three to a row starting at grid row 2, after the top keys and the rule. For example, i = 4
    // ("5") lands at row 3, column 1.
    for (int i = 0; i < digits.size(); ++i)
        addKey(digits[i], 2 + i / 3, i % 3, Style::textInk);
    addKey(u","_s, 5, 0, Style::textInk);
    addKey(u"0"_s, 5, 1, Style::textInk);
    addKey(kConfirm, 5, 2, Style::accent);
    column->addLayout(grid);

    setPanel(panel, 0, 0, true);
    // The first paint shows the value the dialog was opened with.
    refresh();
}

QPushButton* KeypadDialog::key(const QString& label) const
{
    for (QPushButton* b : m_keys)
        if (b->property("keyLabel").toString() == label)
            return b;
    return nullptr;
}

void KeypadDialog::press(const QString& key)
{
    // This is reached only from the blank key.
    if (key.isEmpty())
        return;
    // Confirming closes the dialog without changing the text.
    if (key == kConfirm) {
        accept();
        return;
    }
    if (key == u"C"_s)
        m_text.onClean();
    else if (key == kBackspace)
        m_text.onBackspace();
    else
        m_text.onTextInput(key);
    refresh();
}

void KeypadDialog::keyPressEvent(QKeyEvent* event)
{
    // Other keys, such as Escape, go on to the base dialog below.
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace) {
        press(kBackspace);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press(kConfirm);
        return;
    }
    // A period is passed on exactly as typed, just like the comma. `KeypadText` decides how it is
    // taken.
    if (text.size() == 1 && (text.front().isDigit() || text == u","_s || text == u"."_s)) {
        press(text);
        return;
    }
    OverlayDialog::keyPressEvent(event);
}

void KeypadDialog::refresh()
{
    // An empty entry shows "0" in the hint colour, as a placeholder rather than a value.
    const bool empty = m_text.text().isEmpty();
    // The display is rich text, so the typed text and the unit are HTML-escaped before they go
    // into the markup.
    const QString number = empty ? u"0"_s : m_text.text().toHtmlEscaped();
    const QColor numberColor = empty ? Style::textHint : Style::textInk;
    m_display->setText(u"<span style=\"font-size:50pt; color:%1;\">%2</span>"
                       "<span style=\"font-size:26pt; color:%3;\">&nbsp;&nbsp;%4</span>"_s.arg(
                           Style::css(numberColor), number, Style::css(Style::textHint), m_unit.toHtmlEscaped()));
}

QCoro::Task<std::optional<double>> KeypadDialog::ask(QWidget* context, std::optional<double> value, QString title,
                                                     QString unit)
{
    // The dialog may be destroyed while it runs. The `QPointer` becomes null in that case, and the
    // answer stays empty.
    QPointer<KeypadDialog> dialog = new KeypadDialog(context, value, title, unit);
    co_await OverlayDialog::run(dialog);
    std::optional<double> result;
    if (dialog) {
        // The text is read whether the dialog was accepted or rejected.
        result = dialog->typed().value();
        // It is deleted later because this code is still running inside the dialog's own lifetime.
        dialog->deleteLater();
    }
    co_return result;
}
