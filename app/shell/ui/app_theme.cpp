#include "shell/ui/app_theme.h"

#include "common/app_colors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace AppTheme {

namespace {
const QColor kText = QColor::fromRgba(0xDD000000);     // black at 87 %
const QColor kTextDim = QColor::fromRgba(0x8A000000);  // black at 54 %
const QColor kDisabled = QColor::fromRgba(0x61000000); // black at 38 %
} // namespace

QPalette palette()
{
    QPalette p;
    p.setColor(QPalette::Window, AppColors::background);
    p.setColor(QPalette::WindowText, kText);
    p.setColor(QPalette::Base, AppColors::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::Text, kText);
    p.setColor(QPalette::PlaceholderText, kTextDim);
    p.setColor(QPalette::Button, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::ButtonText, kText);
    p.setColor(QPalette::BrightText, AppColors::white);
    p.setColor(QPalette::Highlight, AppColors::primary);
    p.setColor(QPalette::HighlightedText, AppColors::white);
    p.setColor(QPalette::Link, AppColors::primary);
    p.setColor(QPalette::LinkVisited, AppColors::primaryDark);
    p.setColor(QPalette::ToolTipBase, QColor(0x61, 0x61, 0x61));
    p.setColor(QPalette::ToolTipText, AppColors::white);
    p.setColor(QPalette::Light, AppColors::white);
    p.setColor(QPalette::Midlight, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Mid, QColor(0xBD, 0xBD, 0xBD));
    p.setColor(QPalette::Dark, QColor(0x9E, 0x9E, 0x9E));
    p.setColor(QPalette::Shadow, QColor(0x75, 0x75, 0x75));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, kDisabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xBD, 0xBD, 0xBD));
    return p;
}

QString styleSheet()
{
    // Buttons are the raised green kind unless marked flat (text buttons).
    return QStringLiteral(
        "QPushButton { background: #23AF50; color: white; border: none; border-radius: 4px;"
        " padding: 0 40px; min-height: 36px; font-weight: 500; }"
        "QPushButton:pressed { background: #00651F; }"
        "QPushButton:disabled { background: #E0E0E0; color: rgba(0,0,0,0.38); }"
        "QPushButton[flat=\"true\"] { background: transparent; color: #23AF50; padding: 0 8px; }"
        "QLineEdit, QPlainTextEdit, QTextEdit { selection-background-color: rgba(35,175,80,0.35);"
        " selection-color: black; }"
        "QProgressBar { border: none; background: rgba(76,175,80,0.24); max-height: 4px; }"
        "QProgressBar::chunk { background: #4CAF50; }"
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,0.26); border-radius: 4px; min-height: 32px;"
        " margin: 2px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(0,0,0,0.4); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"
        "QToolTip { color: white; background: #616161; border: none; padding: 4px 8px; }");
}

QString fontFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Roboto")))
            return QStringLiteral("Roboto");
        return QApplication::font().family();
    }();
    return family;
}

void apply(QApplication& app, double textScale)
{
    static bool fusionSet = false;
    if (!fusionSet) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        fusionSet = true;
    }
    QApplication::setPalette(palette());
    QFont font(fontFamily());
    font.setPixelSize(qRound(kBaseFontPx * textScale));
    QApplication::setFont(font);
    app.setStyleSheet(styleSheet());
}

} // namespace AppTheme
