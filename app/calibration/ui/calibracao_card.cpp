/*
 * Builds the history card for one calibration: a round measuring-cup badge, the mode as title, the
 * last change as subtitle, and a menu whose single item calls the delete callback. Tapping the
 * card calls the open callback.
 */
#include "calibration/ui/calibracao_card.h"

#include "kit/material_icon.h"
#include "common/date_time_format.h"
#include "kit/asset_picture.h"
#include "kit/style.h"
#include "l10n/localizations.h"


using namespace Qt::StringLiterals;

namespace CalibracaoCard {

namespace {

// The badge is 48 pixels across and holds a 28-pixel picture.
constexpr int kBadge = 48;
constexpr int kPicture = 28;

} // namespace

QString title(const Calibracao& c)
{
    // A calibration without a mode gets its own title instead of a mode label.
    if (!c.tipoCalibracao)
        return t().calibracaoHistoricoCardSemTipo();
    return EnumTipoCalibracaoOps::label(*c.tipoCalibracao, t());
}

QString subtitle(const Calibracao& c)
{
    // An invalid change date is shown as two dashes inside the same sentence.
    const QString date = c.dataAlteracao.isValid() ? DateTimeFormat::toFormatddMMyyyyHHmm(c.dataAlteracao) : QString();
    return t().calibracaoHistoricoCardUltimaAlteracao(date.isEmpty() ? u"--"_s : date);
}

RecordCard card(const Calibracao& calibracao, std::function<void()> onOpen, std::function<void()> onDelete)
{
    RecordCard c;
    c.padding = {16, 10, 8, 10};
    c.gap = 14;
    c.lineSpacing = 2;
    c.hover = Style::accentWash;
    c.onTap = std::move(onOpen);
    const QPixmap picture = AssetPicture::pixmap(u"measuring-cup"_s, kPicture, MaterialIcon::science, Style::accent);
    c.leading << RecordCard::roundPicture(picture, kBadge, Style::accentTint);
    c.lines << RecordCard::spans({RecordCard::text(title(calibracao), {16, QFont::Bold, Style::textStrong}, 1)});
    c.lines << RecordCard::spans({RecordCard::text(subtitle(calibracao), {13, QFont::Normal, Style::textMuted}, 1)});
    RecordCard::Button menu;
    menu.name = u"calibracaoCardMenu"_s;
    menu.menu = {{t().excluir(), std::move(onDelete), MaterialIcon::deleteIcon}};
    c.buttons << menu;
    return c;
}

} // namespace CalibracaoCard
