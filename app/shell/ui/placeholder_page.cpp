/*
 * Builds the start-up page: a painted background, the application icon centred vertically, and an
 * error line at the foot that stays hidden until showError is called.
 */
#include "shell/ui/placeholder_page.h"

#include "common/app_assets.h"
#include "kit/style.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaceholderPage"));
    // Without auto-fill, the Window colour set in the palette below would not be painted behind
    // the page.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Style::surface);
    setPalette(p);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("placeholderIcon"));
    icon->setPixmap(QPixmap::fromImage(AppAssets::image(QStringLiteral(":/assets/icon/icon.png"))));
    icon->setAlignment(Qt::AlignCenter);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("placeholderError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; padding: 16px;").arg(Style::css(Style::alert)));
    m_error->hide();

    auto* layout = new QVBoxLayout(this);
    // The equal stretches above and below the icon keep it in the middle; the error label sits
    // under the lower stretch, so it never moves the icon off-centre.
    layout->addStretch(1);
    layout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(m_error);
}

void PlaceholderPage::showError(const QString& line)
{
    m_error->setText(line);
    m_error->show();
}

// Empty while the line is hidden, so callers can tell whether an error was shown.
QString PlaceholderPage::errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }
