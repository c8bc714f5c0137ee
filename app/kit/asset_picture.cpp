#include "kit/asset_picture.h"

#include "common/app_assets.h"
#include "common/logging.h"
#include "kit/style.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace AssetPicture {
namespace {

QString imagePath(const QString& name) { return u":/assets/images/"_s + name + u".png"_s; }

// Zero, the default of pixmap and pixMark, or a negative ratio falls back to the application's own
// ratio, so callers that do not know their screen still get a sharp picture.
qreal ratio(qreal devicePixelRatio) { return devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio(); }

// The picture at `width`, its height in proportion, tinted when asked.
QPixmap scaled(const QPixmap& asset, int width, const std::optional<QColor>& tint, qreal dpr)
{
    // The height follows the asset's proportions in integer arithmetic and is at least 1 pixel;
    // the inner max keeps a zero-width picture from dividing by zero. E.g. a 400 × 100 asset at
    // width 120 gives 120 × 30.
    const QSize logical(width, std::max(1, width * asset.height() / std::max(1, asset.width())));
    // The backing store is the logical size times dpr, so the result stays sharp on dense screens;
    // setDevicePixelRatio makes painters treat it as the logical size again.
    QPixmap out(logical * dpr);
    out.setDevicePixelRatio(dpr);
    // The pixmap is cleared first so the parts the asset leaves see-through stay clear instead of
    // keeping undefined pixels.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), logical), asset);
    if (tint) {
        // SourceIn keeps each pixel's alpha and replaces its colour, so every opaque or partly
        // opaque pixel takes the tint and transparent ones stay clear.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(QPoint(0, 0), logical), *tint);
    }
    return out;
}

// Four rounded squares turned by 45 degrees around the centre, with a gap
// between them: a mark that reads as "payment" without copying anyone's logo.
QPixmap drawnPixMark(int width, const QColor& color, qreal dpr)
{
    const QSizeF size(width, width);
    QPixmap out(QSize(width, width) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const qreal side = std::min(size.width(), size.height());
    // Petal and offset are fractions of the side, so the mark scales with the width. At width 100
    // the petals are 30 wide with centres 19 from the middle on each axis, leaving a gap of 8
    // between neighbours.
    const qreal petal = side * 0.30;
    const qreal offset = side * 0.19;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Translating to the centre before rotating turns the petals around the middle of the square
    // rather than its corner.
    p.translate(size.width() / 2, size.height() / 2);
    p.rotate(45);
    for (const QPointF& c : {QPointF(-offset, -offset), QPointF(offset, -offset), QPointF(-offset, offset),
                             QPointF(offset, offset)}) {
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - petal / 2, c.y() - petal / 2, petal, petal), petal * 0.28, petal * 0.28);
        p.drawPath(path);
    }
    return out;
}

} // namespace

Loaded load(const QString& assetPath)
{
    // ensureLoaded comes first so resourcePath and image see the registered assets.
    AppAssets::ensureLoaded();
    const QString path = AppAssets::resourcePath(assetPath);
    Loaded loaded;
    // A folder (an empty name names the resources' root) is no picture either.
    if (!QFileInfo(path).isFile()) {
        loaded.state = State::missing;
    } else if (loaded.picture = QPixmap::fromImage(AppAssets::image(path)); !loaded.picture.isNull()) {
        loaded.state = State::shown;
    } else {
        loaded.state = State::broken;
        // Only the broken case logs, and it logs the path as the caller gave it, not the resolved
        // one.
        qCDebug(lcApp).noquote() << assetPath;
    }
    return loaded;
}

bool exists(const QString& name)
{
    AppAssets::ensureLoaded();
    return QFile::exists(imagePath(name));
}

QPixmap pixmap(const QString& name, int width, MaterialIcon::Code standIn, std::optional<QColor> tint,
               qreal devicePixelRatio)
{
    // The width is clamped to 1, so a zero or negative request still yields a non-empty pixmap.
    width = std::max(1, width);
    const qreal dpr = ratio(devicePixelRatio);
    const Loaded asset = load(imagePath(name));
    // Missing and broken both give the square Material icon in the tint or the accent; a real
    // picture keeps its own colours when no tint is given.
    if (asset.state != State::shown)
        return MaterialIcon::pixmap(standIn, width, tint.value_or(Style::accent), dpr);
    return scaled(asset.picture, width, tint, dpr);
}

QPixmap pixMark(int width, std::optional<QColor> tint, qreal devicePixelRatio)
{
    const qreal dpr = ratio(devicePixelRatio);
    const Loaded asset = load(imagePath(u"pix"_s));
    // Without a usable picture the mark is drawn here instead of being taken from the icon set.
    if (asset.state != State::shown)
        return drawnPixMark(width, tint.value_or(Style::accent), dpr);
    return scaled(asset.picture, width, tint, dpr);
}

} // namespace AssetPicture

AssetPictureView::AssetPictureView(const QString& assetPath, MaterialIcon::Code mark, Fit fit, QWidget* parent)
    : QWidget(parent), m_loaded(AssetPicture::load(assetPath)), m_mark(mark), m_fit(fit)
{
}

QPixmap AssetPictureView::render(const QString& assetPath, MaterialIcon::Code mark, Fit fit, QSize size)
{
    // A parentless temporary widget: grab paints it offscreen at the requested size, so a delegate
    // gets exactly what the widget would show.
    AssetPictureView view(assetPath, mark, fit);
    view.resize(size);
    return view.grab();
}

void AssetPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    if (m_loaded.state == AssetPicture::State::shown) {
        // Cover fills the area and overflows one side; contain fits inside and leaves bands. E.g.
        // a 200 × 100 picture in a 100 × 100 area becomes 200 × 100 under cover and 100 × 50 under
        // contain.
        const Qt::AspectRatioMode mode = m_fit == Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        // Scaling to device pixels and then setting the ratio keeps the picture sharp instead of
        // stretching a copy made at logical size.
        QPixmap shown = m_loaded.picture.scaled(area.size() * devicePixelRatioF(), mode, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(devicePixelRatioF());
        const QSizeF logical = QSizeF(shown.size()) / devicePixelRatioF();
        // This centres the scaled picture. Under cover the offset is negative on the overflowing
        // axis, and the clip below cuts what spills past the widget.
        const QPointF topLeft((area.width() - logical.width()) / 2, (area.height() - logical.height()) / 2);
        p.setClipRect(area);
        p.drawPixmap(topLeft, shown);
        return;
    }
    const int side = std::min(area.width(), area.height());
    const bool broken = m_loaded.state == AssetPicture::State::broken;
    // A missing picture shows the mark at three fifths of the shorter side on a full-size disc; a
    // broken one shows the error icon at the full side with no disc. E.g. side 100 gives a 60
    // mark.
    const int iconSide = broken ? side : side * 3 / 5;
    if (!broken) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Style::standInGround);
        p.drawEllipse(QRectF(area.center().x() - side / 2.0, area.center().y() - side / 2.0, side, side));
    }
    const QPixmap icon = MaterialIcon::pixmap(broken ? MaterialIcon::error : m_mark, iconSide,
                                              broken ? Style::alert : Style::standInMark, devicePixelRatioF());
    const QSizeF logical = QSizeF(icon.size()) / icon.devicePixelRatio();
    p.drawPixmap(QPointF(area.center().x() - logical.width() / 2 + 0.5, area.center().y() - logical.height() / 2 + 0.5),
                 icon);
}
