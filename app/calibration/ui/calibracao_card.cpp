#include "calibration/ui/calibracao_card.h"

#include "calibration/ui/sprayer_icons.h"
#include "calibration/ui/sprayer_widgets.h"
#include "common/date_time_format.h"
#include "kit/asset_picture.h"
#include "kit/popup_menu_button_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString CalibracaoCard::title(const Calibracao& c)
{
    if (!c.tipoCalibracao)
        return t().calibracaoHistoricoCardSemTipo();
    return EnumTipoCalibracaoOps::label(*c.tipoCalibracao, t());
}

QString CalibracaoCard::subtitle(const Calibracao& c)
{
    const QString date = c.dataAlteracao.isValid() ? DateTimeFormat::toFormatddMMyyyyHHmm(c.dataAlteracao) : QString();
    return t().calibracaoHistoricoCardUltimaAlteracao(date.isEmpty() ? u"--"_s : date);
}

CalibracaoCard::CalibracaoCard(CalibracaoPtr calibracao, std::function<void()> onOpen, std::function<void()> onDelete,
                               QWidget* parent)
    : TapTarget(parent), m_calibracao(std::move(calibracao))
{
    setObjectName(u"calibracaoCard"_s);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(u"CalibracaoCard#calibracaoCard { background: transparent; border: none; }"
                  "CalibracaoCard#calibracaoCard:hover { background: %1; }"_s.arg(Style::css(Style::accentWash)));
    connect(this, &TapTarget::tapped, this, [onOpen] {
        if (onOpen)
            onOpen();
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(14);

    auto* badge = new QLabel(this);
    badge->setFixedSize(48, 48);
    badge->setAlignment(Qt::AlignCenter);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setStyleSheet(u"background: %1; border-radius: 24px;"_s.arg(Style::css(Style::accentTint)));
    badge->setPixmap(AssetPicture::pixmap(u"measuring-cup"_s, 28, SprayerIcons::science, Style::accent));
    row->addWidget(badge);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_title = SprayerWidgets::label(title(*m_calibracao), 16, QFont::Bold, Style::textStrong, this);
    m_subtitle = SprayerWidgets::label(subtitle(*m_calibracao), 13, QFont::Normal, Style::textMuted, this);
    for (QLabel* l : {m_title, m_subtitle})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    row->addLayout(column, 1);

    QList<PopupItem> items;
    items.append({t().excluir(), std::move(onDelete), MaterialIcon::deleteIcon});
    auto* menu = new PopupMenuButtonApp(items, this);
    menu->setObjectName(u"calibracaoCardMenu"_s);
    row->addWidget(menu, 0, Qt::AlignVCenter);
}

QString CalibracaoCard::titleText() const
{
    return m_title->text();
}

QString CalibracaoCard::subtitleText() const
{
    return m_subtitle->text();
}
