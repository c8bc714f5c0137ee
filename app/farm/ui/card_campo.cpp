/*
 * Builds the list card for one field. A 50-pixel drawing sits above the area text on the left,
 * followed by the name and property fields and a chevron. The drawing is the perimeter's polygon
 * when it has points; otherwise it is a rounded box with a landscape icon.
 */
#include "farm/ui/card_campo.h"

#include "common/double_format.h"
#include "farm/polygon_painter.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace CardCampo {

namespace {

// The side, in pixels, of the square leading drawing.
constexpr int kMiniatura = 50;

} // namespace

QString areaText(const std::optional<double>& area)
{
    // A missing area gives "- ha"; otherwise the number has two fixed decimals.
    return (area ? DoubleFormat::toFormatWithFixedTwoDecimals(*area) : u"-"_s) + u" ha"_s;
}

// A perimeter with no points counts as none, so the card falls back to the landscape picture.
bool desenhaPerimetro(const CampoApi& campo) { return campo.perimetro && !campo.perimetro->pontos.isEmpty(); }

RecordCard card(const CampoApi& campo, std::function<void()> onTap)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    RecordCard c;
    c.padding = {16, 10, 12, 10};
    c.gap = 16;
    c.hover = Style::thumbnailGround;
    c.chevron = true;
    c.chevronColor = Style::iconQuiet;
    c.onTap = std::move(onTap);
    c.leadingWidth = 90;
    const QSize box(kMiniatura, kMiniatura);
    if (desenhaPerimetro(campo)) {
        // The points are shifted once, here, and the painter lambda keeps its own copy to reuse on
        // every paint.
        const QList<GeoPos> pontos = PolygonPainter::shifted(campo.perimetro->pontos);
        c.leading << RecordCard::drawing(box, [pontos](QPainter& p, const QRectF& r) {
            // PolygonPainter::paint receives only the size, so the origin is moved to the
            // drawing's top-left corner first.
            p.translate(r.topLeft());
            PolygonPainter::paint(p, pontos, r.size());
        });
    } else {
        c.leading << RecordCard::drawing(box, [](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(Style::thumbnailGround);
            p.drawRoundedRect(r, 8, 8);
            const QPixmap paisagem = MaterialIcon::pixmap(MaterialIcon::landscape, 30, Style::iconQuiet,
                                                          p.device() ? p.device()->devicePixelRatioF() : 1.0);
            // Subtracting (15, 15) from the centre places the 30-by-30 icon in the middle of the
            // box.
            p.drawPixmap(QRectF(r.center() - QPointF(15, 15), QSizeF(30, 30)), paisagem, QRectF(paisagem.rect()));
        });
    }
    c.leading << RecordCard::text(areaText(campo.area), {13, QFont::Bold, Style::accent});
    const QString nome = campo.nome.isEmpty() ? u"-"_s : campo.nome;
    const QString propriedade =
        campo.propriedade && !campo.propriedade->nome.isEmpty() ? campo.propriedade->nome : u"-"_s;
    RecordCard::Field fNome;
    // Without a catalogue, the captions are empty and the values still show.
    fNome.caption = texts ? texts->camposNomeLabel() : QString();
    fNome.value = nome;
    // The stretches 2 and 3 give the name two fifths of the row and the property three fifths.
    fNome.stretch = 2;
    RecordCard::Field fPropriedade;
    fPropriedade.caption = texts ? texts->camposPropriedadeLabel() : QString();
    fPropriedade.value = propriedade;
    fPropriedade.stretch = 3;
    c.lines << RecordCard::fields({fNome, fPropriedade});
    return c;
}

} // namespace CardCampo
