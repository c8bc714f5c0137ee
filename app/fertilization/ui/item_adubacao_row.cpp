/*
 * Builds the RecordCard for one history item. The card has a round tinted avatar with the kind's
 * picture, a medium-weight title line and a smaller subtitle line, a chevron and a hover colour.
 * Tapping it runs the item's own onTap.
 */
#include "fertilization/ui/item_adubacao_row.h"

#include "common/date_time_format.h"
#include "common/int_format.h"
#include "kit/asset_picture.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ItemAdubacaoRow {

namespace {

// The avatar's diameter; the picture inside it is drawn at kPicture.
constexpr int kAvatar = 40;
constexpr int kPicture = 24;

// Picks the icon by text in the image path: "table" is tested first, then "lupa", else spa. A path
// containing both words gets the checkbox.
MaterialIcon::Code standIn(const QString& imagem)
{
    if (imagem.contains(u"table"_s))
        return MaterialIcon::checkBoxOutline;
    if (imagem.contains(u"lupa"_s))
        return MaterialIcon::search;
    return MaterialIcon::spa;
}

} // namespace

RecordCard card(const ItemAdubcao& item)
{
    const AppLocalizations& texts = t();
    RecordCard c;
    c.padding = {16, 10, 12, 10};
    c.gap = 16;
    c.lineSpacing = 2;
    c.hover = Style::accentWash;
    c.chevron = true;
    c.chevronColor = Style::textHint;
    c.onTap = item.onTap;
    // The picture is looked up by the file name without its last suffix, so "img/adubo.png" gives
    // "adubo".
    const QPixmap picture =
        AssetPicture::pixmap(QFileInfo(item.imagem).completeBaseName(), kPicture, standIn(item.imagem), Style::accent);
    c.leading << RecordCard::roundPicture(picture, kAvatar, Style::accentTint);
    // Without a crop name the title shows the localized no-crop text. Both lines are capped at one
    // line.
    c.lines << RecordCard::spans({RecordCard::text(item.nomeCultura.value_or(texts.adubacaoHistoricoItemSemCultura()),
                                                   {Style::Text::body.px + 1, QFont::Medium, Style::textStrong}, 1)});
    c.lines << RecordCard::spans(
        {RecordCard::text(texts.adubacaoHistoricoItemSubtitulo(item.tipo, IntFormat::toCountFormatNumber(item.id),
                                                               DateTimeFormat::toFormatddMMyyyyHHmm(item.data)),
                          {Style::Text::body.px - 1, QFont::Normal, Style::textSecondary}, 1)});
    return c;
}

} // namespace ItemAdubacaoRow
