#include "calibration/ui/sprayer_widgets.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace SprayerWidgets {

void setLabel(QLabel* l, const QString& text, double px, QFont::Weight weight, const QColor& color)
{
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(KitMetrics::font(px, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(color)));
}

QLabel* label(const QString& text, double px, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    setLabel(l, text, px, weight, color);
    l->setWordWrap(true);
    return l;
}

QLabel* icon(MaterialIcon::Code code, int size, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setPixmap(MaterialIcon::pixmap(code, size, color));
    l->setFixedSize(size, size);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(u"background: transparent;"_s);
    return l;
}

QFrame* card(const QString& name, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
        name, Style::css(Style::surface), Style::css(Style::divider)));
    return f;
}

} // namespace SprayerWidgets
