/*
 * Builds the application's look from the kit's Style colours: a palette, a style sheet for the
 * standard controls and a font family, which apply installs together. apply sets Fusion at most
 * once per process, then on every call replaces the palette, the scaled font and the sheet, so a
 * later call after a scale change resizes the text. prepareFontList fills the font database on a
 * worker so that fontFamily's first lookup finds it ready.
 */
#include "shell/ui/app_theme.h"

#include "kit/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFuture>
#include <QStyle>
#include <QStyleFactory>
#include <QtConcurrentRun>

namespace AppTheme {

QPalette palette()
{
    using namespace Style;
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, paletteText);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, surfaceDim);
    p.setColor(QPalette::Text, paletteText);
    p.setColor(QPalette::PlaceholderText, paletteTextDim);
    p.setColor(QPalette::Button, surfaceDim);
    p.setColor(QPalette::ButtonText, paletteText);
    p.setColor(QPalette::BrightText, onAccent);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, onAccent);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::LinkVisited, accentDark);
    p.setColor(QPalette::ToolTipBase, textSecondary);
    p.setColor(QPalette::ToolTipText, onAccent);
    p.setColor(QPalette::Light, surface);
    p.setColor(QPalette::Midlight, surfaceSunken);
    p.setColor(QPalette::Mid, border);
    p.setColor(QPalette::Dark, borderFocus);
    p.setColor(QPalette::Shadow, textMuted);
    // Disabled text in windows, fields and buttons shares one dimmed colour; a disabled selection
    // uses the disabled text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, paletteTextDisabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, textDisabled);
    return p;
}

// QString::arg fills placeholders in numeric order, so the first call's nine values take %1 to %9
// and the second call's three take %10 to %12; %11 (onAccent) colours both button and tooltip
// text.
QString styleSheet()
{
    using namespace Style;
    // Buttons are the raised green kind unless marked flat (text buttons).
    return QStringLiteral(
               "QPushButton { background: %1; color: %11; border: none; border-radius: 4px;"
               " padding: 0 40px; min-height: 36px; font-weight: 500; }"
               "QPushButton:pressed { background: %2; }"
               "QPushButton:disabled { background: %3; color: %4; }"
               "QPushButton[flat=\"true\"] { background: transparent; color: %1; padding: 0 8px; }"
               "QLineEdit, QPlainTextEdit, QTextEdit { selection-background-color: %5;"
               " selection-color: %12; }"
               "QProgressBar { border: none; background: %6; max-height: 4px; }"
               "QProgressBar::chunk { background: %7; }"
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
               "QScrollBar::handle:vertical { background: %8; border-radius: 4px; min-height: 32px;"
               " margin: 2px; }"
               "QScrollBar::handle:vertical:hover { background: %9; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"
               "QToolTip { color: %11; background: %10; border: none; padding: 4px 8px; }")
        .arg(css(accent), css(accentDark), css(divider), cssShade(0.38), cssAlpha(accent, 0.35),
             cssAlpha(success, 0.24), css(success), cssShade(0.26), cssShade(0.4))
        .arg(css(textSecondary), css(onAccent), css(textInk));
}

QString fontFamily()
{
    // Computed once per process, so a font installed later, or a later change of the application
    // font, does not change the answer.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Roboto")))
            return QStringLiteral("Roboto");
        return QApplication::font().family();
    }();
    return family;
}

void prepareFontList()
{
    // The list is discarded; the call only fills the database. The future is kept in the
    // aboutToQuit handler, which blocks quitting until the worker finishes.
    QFuture<void> done = QtConcurrent::run([] { QFontDatabase::families(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [done]() mutable { done.waitForFinished(); });
}

void apply(QApplication& app, double textScale)
{
    // Set to true even when Fusion cannot be created, so creation is attempted only on the first
    // call.
    static bool fusionSet = false;
    if (!fusionSet) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        fusionSet = true;
    }
    QApplication::setPalette(palette());
    QFont font(fontFamily());
    // For example, a scale of 1.15 gives qRound(14 × 1.15) = 16 pixels.
    font.setPixelSize(qRound(kBaseFontPx * textScale));
    QApplication::setFont(font);
    app.setStyleSheet(styleSheet());
}

} // namespace AppTheme
