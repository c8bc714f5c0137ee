#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// The one way to show a picture of the application's assets, or what stands
// in for it. A picture the build does not ship is not an error: a stand-in
// takes its place at the same size, so the page looks finished and the real
// picture can be dropped in later. One that is shipped but cannot be decoded
// is written to the debug log.
namespace AssetPicture {

enum class State { shown, missing, broken };

// The picture at a resource path (":/assets/..." or "assets/..." as the data
// names it) and whether it is there and decodes.
struct Loaded {
    State state = State::missing;
    QPixmap picture;
};
Loaded load(const QString& assetPath);

// The picture ":/assets/images/<name>.png" at the given width, the height
// following its proportions, optionally tinted one colour (every opaque
// pixel); without it, the Material icon `standIn` as a square of that width
// in the tint (the accent without one).
QPixmap pixmap(const QString& name, int width, MaterialIcon::Code standIn, std::optional<QColor> tint,
               qreal devicePixelRatio = 0);

// Whether the build ships ":/assets/images/<name>.png".
bool exists(const QString& name);

// The instant-payment mark of the about page and of the copied-key message:
// the picture "pix" when the build ships one, otherwise a plain mark of our
// own (a diamond of four rounded petals) in the tint (the accent without one).
QPixmap pixMark(int width, std::optional<QColor> tint = std::nullopt, qreal devicePixelRatio = 0);

} // namespace AssetPicture

// A picture of the assets scaled into the widget, covering it or fitting
// inside it. A missing picture shows the mark, grey on a light disc; one
// that cannot be decoded shows the error icon in red.
class AssetPictureView : public QWidget {
    Q_OBJECT
public:
    enum class Fit { cover, contain };
    AssetPictureView(const QString& assetPath, MaterialIcon::Code mark, Fit fit, QWidget* parent = nullptr);

    AssetPicture::State state() const { return m_loaded.state; }

    // What such a widget of the given size shows, for a list's delegate that
    // paints pictures rather than holding widgets.
    static QPixmap render(const QString& assetPath, MaterialIcon::Code mark, Fit fit, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AssetPicture::Loaded m_loaded;
    MaterialIcon::Code m_mark;
    Fit m_fit;
};
