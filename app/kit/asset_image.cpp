/*
 * Draws an image asset scaled to fit or cover the widget, or a placeholder icon instead. The
 * constructor loads the file once and records one of three states, and paintEvent draws according
 * to that state. A missing file gets the given mark in grey on a surface-coloured circle, and a
 * file that fails to load gets a red error icon.
 */
#include "kit/asset_image.h"

#include "common/app_assets.h"
#include "common/app_colors.h"
#include "common/logging.h"

#include <QFile>
#include <QPainter>

AssetImage::AssetImage(const QString& asset, MaterialIcon::Code mark, Fit fit, QWidget* parent)
    : QWidget(parent), m_mark(mark), m_fit(fit)
{
    AppAssets::ensureLoaded();
    const QString path = AppAssets::resourcePath(asset);
    // Checks existence first, so an absent asset (missing) is told apart from one that is present
    // but unreadable (broken). Only broken assets are logged, by name.
    if (!QFile::exists(path)) {
        m_state = State::missing;
    } else if (m_picture.load(path)) {
        m_state = State::shown;
    } else {
        m_state = State::broken;
        qCDebug(lcApp).noquote() << asset;
    }
}

void AssetImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    if (m_state == State::shown) {
        const Qt::AspectRatioMode mode = m_fit == Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        // Scaled in device pixels, so the image is sharp on high-density screens. Cover fills the
        // area and may overflow, which the clip rectangle then crops. The other mode fits the
        // whole image inside.
        const QPixmap scaled = m_picture.scaled(area.size() * devicePixelRatioF(), mode, Qt::SmoothTransformation);
        QPixmap shown = scaled;
        shown.setDevicePixelRatio(devicePixelRatioF());
        const QSizeF logical = QSizeF(shown.size()) / devicePixelRatioF();
        // Centres the result. For example, a square image in a 200×100 area with KeepAspectRatio
        // becomes 100×100, drawn at x = 50, y = 0.
        const QPointF topLeft((area.width() - logical.width()) / 2, (area.height() - logical.height()) / 2);
        p.setClipRect(area);
        p.drawPixmap(topLeft, shown);
        return;
    }
    const int side = std::min(area.width(), area.height());
    const bool broken = m_state == State::broken;
    // The error icon fills the shorter side. The mark for a missing file takes three fifths of it,
    // so with side 100 the icon is 60 px inside a 100 px circle.
    const int iconSide = broken ? side : side * 3 / 5;
    if (!broken) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::surface);
        p.drawEllipse(QRectF(area.center().x() - side / 2.0, area.center().y() - side / 2.0, side, side));
    }
    const QPixmap icon = MaterialIcon::pixmap(broken ? MaterialIcon::error : m_mark, iconSide,
                                              broken ? AppColors::red : AppColors::grey, devicePixelRatioF());
    const QSizeF logical = QSizeF(icon.size()) / icon.devicePixelRatio();
    p.drawPixmap(QPointF(area.center().x() - logical.width() / 2 + 0.5, area.center().y() - logical.height() / 2 + 0.5),
                 icon);
}
