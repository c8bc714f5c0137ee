#include "farm/ui/card_campo.h"

#include "common/double_format.h"
#include "farm/polygon_painter.h"
#include "farm/ui/custom_polygon.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* text(QWidget* parent, const QString& value, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(KitMetrics::css(color)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QWidget* captioned(QWidget* parent, const QString& caption, const QString& value)
{
    auto* box = new QWidget(parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(text(box, caption, KitMetrics::font(12), Style::textFaint));
    QLabel* shown = text(box, value.isEmpty() ? u"-"_s : value, KitMetrics::font(15), Style::textDark);
    // One line, cut with an ellipsis when it does not fit.
    shown->setText(shown->fontMetrics().elidedText(shown->text(), Qt::ElideRight, 360));
    column->addWidget(shown);
    return box;
}

} // namespace

QString CardCampo::areaText(const std::optional<double>& area)
{
    return (area ? DoubleFormat::toFormatWithFixedTwoDecimals(*area) : u"-"_s) + u" ha"_s;
}

CardCampo::CardCampo(CampoApi campo, std::function<void()> onTap, QWidget* parent)
    : TapTarget(parent), m_campo(std::move(campo))
{
    setObjectName(u"cardCampo"_s);
    setStyleSheet(u"CardCampo#cardCampo { background: transparent; border: none; }"
                  "CardCampo#cardCampo:hover { background: %1; }"_s.arg(Style::css(Style::thumbnailGround)));
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(16);

    auto* left = new QWidget(this);
    left->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(4);
    const bool hasPoints = m_campo.perimetro && !m_campo.perimetro->pontos.isEmpty();
    if (hasPoints) {
        leftColumn->addWidget(new CustomPolygon(50, PolygonPainter::shifted(m_campo.perimetro->pontos), left), 0,
                              Qt::AlignHCenter);
    } else {
        auto* placeholder = new QLabel(left);
        placeholder->setObjectName(u"cardCampoSemPerimetro"_s);
        placeholder->setFixedSize(50, 50);
        placeholder->setAlignment(Qt::AlignCenter);
        placeholder->setPixmap(MaterialIcon::pixmap(MaterialIcon::landscape, 30, Style::iconQuiet));
        placeholder->setStyleSheet(
            u"QLabel#cardCampoSemPerimetro { background: %1; border-radius: 8px; }"_s.arg(Style::css(Style::thumbnailGround)));
        leftColumn->addWidget(placeholder, 0, Qt::AlignHCenter);
    }
    QLabel* area = text(left, areaText(m_campo.area), KitMetrics::font(13, QFont::Bold), Style::accent);
    area->setObjectName(u"cardCampoArea"_s);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    area->setAlignment(Qt::AlignHCenter);
    leftColumn->addWidget(area);
    left->setMinimumWidth(90);
    row->addWidget(left);

    row->addWidget(captioned(this, texts ? texts->camposNomeLabel() : QString(), m_campo.nome), 2);
    const QString property = m_campo.propriedade ? m_campo.propriedade->nome : QString();
    row->addWidget(captioned(this, texts ? texts->camposPropriedadeLabel() : QString(), property), 3);

    auto* chevron = new QLabel(this);
    chevron->setPixmap(MaterialIcon::pixmap(MaterialIcon::chevronRight, 24, Style::iconQuiet));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron);

    connect(this, &TapTarget::tapped, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}
