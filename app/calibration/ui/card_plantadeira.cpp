/*
 * Builds the RecordCard for one seeder. The first line shows the name and the maker, with the
 * delete and edit buttons on that line. When a text catalogue is loaded, two more lines show the
 * driving and driven gears as chips. Each chip is a drawing span that paints through
 * GearChip::paint with its tooth count.
 */
#include "calibration/ui/card_plantadeira.h"

#include "calibration/ui/gear_chip.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace CardPlantadeira {

namespace {

// Gear chip size in pixels; each chip's span is 8 wider than it is tall, which leaves room between
// chips.
constexpr int kGear = 28;

RecordCard::Line gears(const QString& caption, const QList<int>& dentes, bool motora)
{
    // The caption comes first, then one chip per entry in dentes, then a fill span at the end of
    // the line.
    QList<RecordCard::Span> spans{RecordCard::text(caption, {13, QFont::Normal, Style::textDark})};
    for (const int d : dentes)
        spans << RecordCard::drawing(QSize(kGear + 8, kGear), [d, motora](QPainter& p, const QRectF& r) {
            GearChip::paint(p, r, d, motora, kGear);
        });
    spans << RecordCard::fill();
    return RecordCard::spans(spans, 4);
}

RecordCard::Button button(MaterialIcon::Code icon, const QString& tip, std::function<void()> action, const QString& name)
{
    RecordCard::Button b;
    b.icon = icon;
    b.size = 22;
    b.tip = tip;
    b.onTap = std::move(action);
    b.name = name;
    return b;
}

} // namespace

RecordCard card(const PlantadeiraApi& plantadeira, std::function<void()> onTap, std::function<void()> onEdit,
                std::function<void()> onDelete)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    RecordCard c;
    c.padding = {16, 10, 8, 10};
    c.lineSpacing = 4;
    c.hover = Style::thumbnailGround;
    c.onTap = std::move(onTap);
    c.buttonsOnFirstLine = true;
    // A missing name or maker shows as empty text; for example, name "X" with no maker gives "X
    // ()".
    c.lines << RecordCard::spans({RecordCard::text(plantadeira.nome.value_or(QString()), {16, QFont::Bold, Style::textDark}),
                                  RecordCard::text(u"  ("_s + plantadeira.fabricante.value_or(QString()) + u")"_s,
                                                   {14, QFont::Normal, Style::textFaint}, 1)},
                                 0);
    // Without a catalogue the buttons have no tooltip but still run their actions.
    c.buttons << button(MaterialIcon::deleteOutline, texts ? texts->confirmarExclusao() : QString(), std::move(onDelete),
                        u"cardPlantadeiraExcluir"_s)
              << button(MaterialIcon::edit, texts ? texts->plantadeiraTitulo() : QString(), std::move(onEdit),
                        u"cardPlantadeiraEditar"_s);
    // The gear lines need localized captions, so without a catalogue there are no gear lines. Each
    // caption gets the list's size, e.g. three driving gears pass "3".
    if (texts) {
        c.lines << gears(texts->plantadeiraCardMotoras(QString::number(plantadeira.motora.size())), plantadeira.motora, true);
        c.lines << gears(texts->plantadeiraCardMovidas(QString::number(plantadeira.movida.size())), plantadeira.movida,
                         false);
    }
    return c;
}

} // namespace CardPlantadeira
