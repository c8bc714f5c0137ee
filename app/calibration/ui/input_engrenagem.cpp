/*
 * Builds the gear field of the seeder form. The field is a caption and, when there are gears, a
 * horizontally scrolling row of tooth-count chips, with a plus button on the right. The widget
 * holds no gear state of its own: it is rebuilt from the `dentes` list it is given, and each user
 * action is passed out through the `onDelete` and `onAdd` callbacks.
 */
#include "calibration/ui/input_engrenagem.h"

#include "calibration/ui/gear_chip.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InputEngrenagem::InputEngrenagem(const QString& label, const QList<int>& dentes, bool motora,
                                 std::function<void(int)> onDelete, std::function<void()> onAdd, QWidget* parent)
    : TapTarget(parent)
{
    // `motora` chooses between the driving and driven gear, through both the object name and the
    // chip style.
    setObjectName(motora ? u"inputEngrenagemMotora"_s : u"inputEngrenagemMovida"_s);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(u"InputEngrenagem { background: transparent; border: none; border-bottom: 1px solid %1; }"_s.arg(
        Style::css(Style::accent)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 6);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // The count is added only when there are gears, e.g. a label with three gears reads "label
    // (3)".
    const QString caption = dentes.isEmpty() ? label : label + u" ("_s + QString::number(dentes.size()) + u")"_s;
    auto* title = new QLabel(caption);
    title->setTextFormat(Qt::PlainText);
    // With no gears, the caption works as a placeholder in the larger font. Once chips appear it
    // shrinks to a small heading above them.
    title->setFont(KitMetrics::font(dentes.isEmpty() ? 16 : 12));
    title->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(Style::css(Style::textFaint)));
    // Clicks on the caption fall through to the `TapTarget`, so they also count as a tap on the
    // field.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(title);
    if (!dentes.isEmpty()) {
        auto* chips = new QWidget;
        chips->setStyleSheet(u"background: transparent; border: none;"_s);
        auto* chipRow = new QHBoxLayout(chips);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(6);
        for (int d : dentes) {
            auto* chip = new GearChip(d, motora);
            // The tooth count is captured per chip. The callback is checked because an empty
            // `std::function` would throw when called.
            connect(chip, &QAbstractButton::clicked, this, [onDelete, d] {
                if (onDelete)
                    onDelete(d);
            });
            chipRow->addWidget(chip);
        }
        // The stretch keeps the chips packed to the left when they do not fill the width.
        chipRow->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setStyleSheet(u"QScrollArea { background: transparent; border: none; }"_s);
        scroll->setWidget(chips);
        // The height is fixed at the chips' own height plus 14 px, which leaves room below them
        // for the horizontal bar shown when the row overflows.
        scroll->setFixedHeight(chips->sizeHint().height() + 14);
        column->addWidget(scroll);
    }
    row->addLayout(column, 1);
    auto* plus = new QToolButton;
    plus->setObjectName(u"inputEngrenagemAdicionar"_s);
    plus->setIcon(MaterialIcon::icon(MaterialIcon::add, 24, Style::accent));
    plus->setIconSize(QSize(24, 24));
    plus->setAutoRaise(true);
    plus->setCursor(Qt::PointingHandCursor);
    connect(plus, &QToolButton::clicked, this, [onAdd] {
        if (onAdd)
            onAdd();
    });
    row->addWidget(plus, 0, Qt::AlignVCenter);
    // A tap anywhere else on the field does the same as the plus button.
    connect(this, &TapTarget::tapped, this, [onAdd] {
        if (onAdd)
            onAdd();
    });
}
