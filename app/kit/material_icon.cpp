/*
 * Turns an icon code into a square pixmap, or into a QIcon with two states, by drawing the code as
 * one character centred in the square. It uses the "Material Icons" font family when that family
 * is installed. Whether it is installed is checked once and the answer is cached. Without the
 * font, a bold symbol in the default font, chosen by fallback(), is drawn at four fifths of the
 * size. icon() calls pixmap() once per QIcon mode, so both states share the same glyph and differ
 * only in colour.
 */
#include "kit/material_icon.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

namespace MaterialIcon {

namespace {

const QString& family()
{
    // A function-local static, so the string is built once and the returned reference stays valid
    // for the rest of the program.
    static const QString name = QStringLiteral("Material Icons");
    return name;
}

// What stands in for an icon when the font is missing.
QChar fallback(Code code)
{
    switch (code) {
    case add:
    case addCircle:
    case addCircleOutline:
        return QChar(u'+');
    case arrowDropDown:
    case keyboardArrowDown:
        return QChar(u'\u25be');
    case checkBox:
        return QChar(u'\u2611');
    case checkBoxOutline:
        return QChar(u'\u2610');
    case arrowBack:
        return QChar(u'\u2190');
    case check:
    case checkCircle:
    case checkCircleOutline:
        return QChar(u'\u2713');
    case close:
        return QChar(u'\u00d7');
    case error:
    case warning:
    case warningAmber:
        return QChar(u'!');
    case info:
    case infoOutline:
        return QChar(u'i');
    case moreVert:
        return QChar(u'\u22ee');
    case radioChecked:
        return QChar(u'\u25c9');
    case radioUnchecked:
        return QChar(u'\u25cb');
    default:
        // Every code not listed above, such as settings or search, falls back to this same default
        // mark.
        return QChar(u'\u2022');
    }
}

} // namespace

bool fontAvailable()
{
    // The font database is queried on the first call only, so a font registered after that call is
    // never seen. A QGuiApplication must already exist.
    static const bool available = QFontDatabase::families().contains(family());
    return available;
}

QPixmap pixmap(Code code, int size, const QColor& color, qreal devicePixelRatio)
{
    // A ratio of zero or below, which is the header's default, takes the application's ratio. For
    // example, size 24 at ratio 2 gives a 48×48 pixel buffer that still lays out as 24×24.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(color);
    QFont font;
    QString text;
    if (fontAvailable()) {
        font = QFont(family());
        font.setPixelSize(size);
        text = QString(QChar(code));
    } else {
        font.setPixelSize(qRound(size * 0.8));
        font.setBold(true);
        text = QString(fallback(code));
    }
    // Keeps Qt from borrowing a glyph from another font when the chosen font lacks the character.
    font.setStyleStrategy(QFont::NoFontMerging);
    p.setFont(font);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return pm;
}

QIcon icon(Code code, int size, const QColor& color)
{
    QIcon result;
    result.addPixmap(pixmap(code, size, color), QIcon::Normal);
    QColor disabled = color;
    // setAlphaF replaces the alpha rather than scaling it, so a colour at alpha 0.5 also becomes
    // 0.38.
    disabled.setAlphaF(0.38);
    result.addPixmap(pixmap(code, size, disabled), QIcon::Disabled);
    return result;
}

} // namespace MaterialIcon
