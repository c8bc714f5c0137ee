#pragma once

#include "farm/ui/config_relatorio_controller.h"
#include "kit/scaffold_app.h"

#include <QImage>
#include <QPointer>
#include <QSize>

#include <optional>

class QLabel;

// The report settings page: customisation on or off, the logo and the
// professional's data. Opened from the side menu.
class ConfigRelatorioPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ConfigRelatorioPage(QWidget* parent = nullptr,
                                 ConfigRelatorioController::Services services = {});

    ConfigRelatorioController* controller() const { return m_controller; }
    // What the body shows now (rebuilt on every change of the controller).
    QWidget* content() const { return m_content; }

private:
    // A logo as the frame shows it: the file, its revision, the pixels drawn.
    struct LogoKey {
        QString file;
        int revision = -1;
        QSize pixels;
        bool operator==(const LogoKey&) const = default;
    };
    struct LogoPreview {
        LogoKey key;
        QImage image; // null: the file could not be read
    };

    void rebuild();
    QWidget* buildForm();
    QWidget* buildLogo(QWidget* parent);
    // The logo is decoded on a worker at the frame's size; the frame stays
    // empty meanwhile, and the page usable.
    QCoro::Task<> decodeLogo(LogoKey key);
    void showLogo(const QImage& image);
    QCoro::Task<> save();

    ConfigRelatorioController* m_controller;
    QPointer<QWidget> m_content;
    QPointer<QLabel> m_logoFrame;
    std::optional<LogoPreview> m_preview;
    std::optional<LogoKey> m_decoding;
    bool m_watched = false;
    bool m_failureShown = false;
};
