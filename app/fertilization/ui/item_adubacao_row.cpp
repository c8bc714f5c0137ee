#include "fertilization/ui/item_adubacao_row.h"

#include "common/date_time_format.h"
#include "common/int_format.h"
#include "kit/asset_picture.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAvatar = 40;

MaterialIcon::Code standIn(const QString& imagem)
{
    if (imagem.contains(u"table"_s))
        return MaterialIcon::checkBoxOutline;
    if (imagem.contains(u"lupa"_s))
        return MaterialIcon::search;
    return MaterialIcon::spa;
}

} // namespace

ItemAdubacaoRow::ItemAdubacaoRow(ItemAdubcao item, QWidget* parent) : QAbstractButton(parent), m_item(std::move(item))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    const AppLocalizations& texts = t();
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(16, 10, 12, 10);
    linha->setSpacing(16);
    auto* avatar = new QLabel;
    avatar->setObjectName(u"itemAdubacaoAvatar"_s);
    avatar->setFixedSize(kAvatar, kAvatar);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(u"background: %1; border-radius: %2px;"_s.arg(Style::css(Style::accentTint)).arg(kAvatar / 2));
    const QString nome = QFileInfo(m_item.imagem).completeBaseName();
    avatar->setPixmap(AssetPicture::pixmap(nome, 24, standIn(m_item.imagem), Style::accent, devicePixelRatioF()));
    linha->addWidget(avatar, 0, Qt::AlignVCenter);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    QLabel* titulo = PlainLabel::make(m_item.nomeCultura.value_or(texts.adubacaoHistoricoItemSemCultura()),
                                      Style::Text::body.px + 1, QFont::Medium, Style::textStrong);
    titulo->setObjectName(u"itemAdubacaoTitulo"_s);
    textos->addWidget(titulo);
    QLabel* subtitulo = PlainLabel::make(
        texts.adubacaoHistoricoItemSubtitulo(m_item.tipo, IntFormat::toCountFormatNumber(m_item.id),
                                             DateTimeFormat::toFormatddMMyyyyHHmm(m_item.data)),
        Style::Text::body.px - 1, QFont::Normal, Style::textSecondary);
    subtitulo->setObjectName(u"itemAdubacaoSubtitulo"_s);
    textos->addWidget(subtitulo);
    linha->addLayout(textos, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(MaterialIcon::icon(MaterialIcon::chevronRight, 24, Style::textHint).pixmap(24, 24));
    linha->addWidget(chevron, 0, Qt::AlignVCenter);
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(titulo->text());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_item.onTap)
            m_item.onTap();
    });
}

QSize ItemAdubacaoRow::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(300, 64); }

void ItemAdubacaoRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), isDown() ? Style::surfacePressed : underMouse() ? Style::accentWash : Style::surface);
}
