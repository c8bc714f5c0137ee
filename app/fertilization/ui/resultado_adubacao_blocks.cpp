/*
 * Builds the parts of the simplified result pages: labelled values, coloured cards with an icon
 * header, two-column rows and wrapped text. Each returns a new widget and leaves its placement to
 * the caller. Labels go through AppWidget::toFormulaQuimica, which shows chemical markup in label,
 * value and card title.
 */
#include "fertilization/ui/resultado_adubacao_blocks.h"

#include "common/ui/app_widget.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"

#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ResultadoAdubacaoBlocks {

QWidget* coluna(const QString& label, const QString& value, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(u"colunaResultado"_s);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    auto* l = new QLabel(label);
    QFont lf = l->font();
    lf.setUnderline(true);
    l->setFont(lf);
    auto* v = new QLabel(value);
    v->setObjectName(u"valorResultado"_s);
    QFont vf = v->font();
    vf.setBold(true);
    v->setFont(vf);
    v->setWordWrap(true);
    // Both labels are passed through toFormulaQuimica before layout, so nutrient names such as
    // P₂O₅ display with sub- and superscripts.
    layout->addWidget(AppWidget::toFormulaQuimica(l));
    layout->addWidget(AppWidget::toFormulaQuimica(v));
    return box;
}

QWidget* card(const QString& title, char16_t icon, const QColor& color, QVBoxLayout** content, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(u"resultadoCard"_s);
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(u"QFrame#resultadoCard { background: %1; border: 1px solid %2; border-radius: 8px; }"_s.arg(
        Style::surface.name(), Style::divider.name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* iconLabel = new QLabel;
    // The icon is drawn at 22 px in the card's colour, matching the title.
    iconLabel->setPixmap(MaterialIcon::icon(icon, 22, color).pixmap(22, 22));
    head->addWidget(iconLabel);
    auto* t = new QLabel(title);
    // A tenth above the text's drawn size (the theme sets the font in pixels).
    t->setFont(KitMetrics::fontAt(QFontInfo(t->font()).pixelSize() * 1.1, QFont::Bold));
    QPalette pal = t->palette();
    pal.setColor(QPalette::WindowText, color);
    t->setPalette(pal);
    head->addWidget(AppWidget::toFormulaQuimica(t), 1);
    layout->addLayout(head);
    *content = layout;
    return frame;
}

QWidget* linha(QWidget* left, QWidget* right, int leftWeight, int rightWeight)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(left, leftWeight);
    layout->addWidget(right, rightWeight);
    return row;
}

QWidget* texto(const QString& text, bool bold, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    // The default QColor is invalid, so without a colour the label keeps the palette it inherits.
    if (color.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
    }
    return l;
}

} // namespace ResultadoAdubacaoBlocks
