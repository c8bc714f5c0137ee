/*
 * Builds a one-row crop label with a picture slot 35 pixels wide and the crop name in bold. The
 * picture is decoded once in the constructor. The name's font and colour come from restyle, which
 * runs again whenever the widget changes parent, since KitMetrics::fontSize works from the widget
 * it is given.
 */
#include "fertilization/ui/card_cultura_tab.h"

#include "catalogs/cultura_asset_helper.h"
#include "common/app_assets.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>

namespace {
constexpr int kPictureWidth = 35;

// The crop's picture decoded at 100 pixels wide; a null pixmap when there is none.
QPixmap culturaPicture(const CulturaApi& cultura)
{
    // A path that does not exist yields a null pixmap without trying to decode.
    AppAssets::ensureLoaded();
    const QString path = AppAssets::resourcePath(CulturaAssetHelper::path(cultura.baseCode, cultura.nome));
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path);
    const QSize size = reader.size();
    // The image is decoded straight to 100 pixels wide, keeping its aspect ratio. For example,
    // 400×300 is read as 100×75. The height is held at 1 or more.
    if (size.isValid() && size.width() > 0)
        reader.setScaledSize(QSize(100, qMax(1, size.height() * 100 / size.width())));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // The result is 70 pixels wide, twice the slot. The constructor then marks it with pixel ratio
    // 2, so it fills 35 logical pixels at double density.
    return QPixmap::fromImage(image.scaledToWidth(kPictureWidth * 2, Qt::SmoothTransformation));
}
} // namespace

CardCulturaTab::CardCulturaTab(const CulturaApi& cultura, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cardCulturaTab"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(36);
    m_picture = new QLabel(this);
    m_picture->setFixedWidth(kPictureWidth);
    QPixmap shown = culturaPicture(cultura);
    // With no picture the label stays empty but keeps its fixed width, so names still line up
    // across crops.
    if (!shown.isNull()) {
        shown.setDevicePixelRatio(2);
        m_picture->setPixmap(shown);
    }
    m_name = new QLabel(cultura.nome, this);
    m_name->setTextFormat(Qt::PlainText);
    row->addWidget(m_picture);
    row->addWidget(m_name, 1);
    restyle();
}

void CardCulturaTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        restyle();
}

void CardCulturaTab::restyle()
{
    m_name->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::Bold));
    m_name->setStyleSheet(Style::textColorCss(Style::textStrong));
}
