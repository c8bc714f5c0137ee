#include "liming/ui/botao_calagem.h"

#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

BotaoCalagem::BotaoCalagem(const QString& texto, const QString& imagem, MaterialIcon::Code standIn, const QColor& cor,
                           std::function<void()> onTap, QWidget* parent)
    : QPushButton(texto, parent), m_imagem(imagem), m_standIn(standIn), m_cor(cor)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    restyle();
}

void BotaoCalagem::showEvent(QShowEvent* event)
{
    restyle();
    QPushButton::showEvent(event);
}

void BotaoCalagem::restyle()
{
    setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 13), QFont::Medium));
    // %1 is the colour for text and border, %2 the surface, and %3 and %4 the same colour at 6%
    // and 14% alpha for hover and press.
    setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %1; border-radius: 10px; padding: 8px 12px; }"
                  "QPushButton:hover { background: %3; }"
                  "QPushButton:pressed { background: %4; }"_s
                      .arg(Style::css(m_cor), Style::css(Style::surface), Style::cssAlpha(m_cor, 0.06),
                           Style::cssAlpha(m_cor, 0.14)));
    // A shipped picture keeps its own colours; the stand-in takes the button's.
    const QPixmap picture = !m_imagem.isEmpty() && AssetPicture::exists(m_imagem)
                                ? AssetPicture::pixmap(m_imagem, 25, m_standIn, std::nullopt)
                                : MaterialIcon::pixmap(m_standIn, 25, m_cor);
    setIcon(QIcon(picture));
    setIconSize(QSize(25, 25));
}

BotaoCalagem* botaoEvolucao(std::function<void()> onTap)
{
    auto* b = new BotaoCalagem(t().evolucao(), u"evolution"_s, MaterialIcon::showChart, Style::accent, std::move(onTap));
    b->setObjectName(u"botaoEvolucao"_s);
    return b;
}

BotaoCalagem* botaoRelatorioPdf(std::function<void()> onTap)
{
    auto* b = new BotaoCalagem(t().gerarRelatorio(), u"pdf"_s, MaterialIcon::pictureAsPdf, Style::Mark::red,
                               std::move(onTap));
    b->setObjectName(u"botaoRelatorioPdf"_s);
    return b;
}

BotaoCalagem* botaoSalvarCalagem(std::function<void()> onTap)
{
    auto* b = new BotaoCalagem(t().salvar(), QString(), MaterialIcon::save, Style::Mark::blue, std::move(onTap));
    b->setObjectName(u"botaoSalvarCalagem"_s);
    return b;
}
