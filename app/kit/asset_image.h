#pragma once

#include "kit/material_icon.h"

#include <QWidget>

// A picture of the application's assets, scaled into the widget (covering it
// or fitting inside it). Where the asset is missing a neutral mark stands in
// (a picture not shipped is not an error); an asset that exists but cannot be
// decoded shows the error icon and writes its name to the debug log.
class AssetImage : public QWidget {
    Q_OBJECT
public:
    enum class Fit { cover, contain };
    AssetImage(const QString& asset, MaterialIcon::Code mark, Fit fit, QWidget* parent = nullptr);

    enum class State { shown, missing, broken };
    State state() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    MaterialIcon::Code m_mark;
    Fit m_fit;
    State m_state = State::missing;
};
