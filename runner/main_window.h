#pragma once

#include <QMainWindow>

namespace engine {
class EngineView;
}

// The main window. It has a frame of its own and keeps it when the engine's
// view becomes its content; the application resizes it later if it wants to.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    engine::EngineView* engineView() const { return m_view; }

    static constexpr QRect kInitialFrame{200, 150, 900, 640};

private:
    engine::EngineView* m_view;
};
