#include "calibration/ui/card_plantadeira.h"

#include "calibration/ui/gear_chip.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* text(const QString& value, double px, int weight, const QColor& color)
{
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setFont(KitMetrics::font(px, weight));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(KitMetrics::css(color)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QToolButton* iconButton(MaterialIcon::Code icon, const QString& tip, std::function<void()> action)
{
    auto* b = new QToolButton;
    b->setIcon(MaterialIcon::icon(icon, 22, Style::iconQuiet));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QToolButton::clicked, b, [action] {
        if (action)
            action();
    });
    return b;
}

QHBoxLayout* gears(const QString& caption, const QList<int>& dentes, bool motora)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(text(caption, 13, QFont::Normal, Style::textDark));
    for (int d : dentes) {
        auto* chip = new GearChip(d, motora, 28);
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(chip);
    }
    row->addStretch(1);
    return row;
}

} // namespace

CardPlantadeira::CardPlantadeira(const PlantadeiraApi& plantadeira, std::function<void()> onTap,
                                 std::function<void()> onEdit, std::function<void()> onDelete, QWidget* parent)
    : TapTarget(parent)
{
    setObjectName(u"cardPlantadeira"_s);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(u"CardPlantadeira#cardPlantadeira { background: transparent; border: none; }"
                  "CardPlantadeira#cardPlantadeira:hover { background: %1; }"_s.arg(Style::css(Style::thumbnailGround)));
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 8, 10);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* nome = text(plantadeira.nome.value_or(QString()), 16, QFont::Bold, Style::textDark);
    nome->setObjectName(u"cardPlantadeiraNome"_s);
    top->addWidget(nome);
    top->addWidget(text(u"  ("_s + plantadeira.fabricante.value_or(QString()) + u")"_s, 14, QFont::Normal,
                        Style::textFaint));
    top->addStretch(1);
    auto* excluir = iconButton(MaterialIcon::deleteOutline, texts ? texts->confirmarExclusao() : QString(), onDelete);
    excluir->setObjectName(u"cardPlantadeiraExcluir"_s);
    top->addWidget(excluir);
    auto* editar = iconButton(MaterialIcon::edit, texts ? texts->plantadeiraTitulo() : QString(), onEdit);
    editar->setObjectName(u"cardPlantadeiraEditar"_s);
    top->addWidget(editar);
    column->addLayout(top);

    if (texts) {
        column->addLayout(gears(texts->plantadeiraCardMotoras(QString::number(plantadeira.motora.size())),
                                plantadeira.motora, true));
        column->addLayout(gears(texts->plantadeiraCardMovidas(QString::number(plantadeira.movida.size())),
                                plantadeira.movida, false));
    }
    connect(this, &TapTarget::tapped, this, [onTap] {
        if (onTap)
            onTap();
    });
}
