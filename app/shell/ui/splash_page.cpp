#include "shell/ui/splash_page.h"

#include "common/app_assets.h"
#include "common/app_colors.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SplashPage::SplashPage(QWidget* parent) : QWidget(parent)
{
    AppAssets::ensureLoaded();
    setObjectName(QStringLiteral("SplashPage"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, AppColors::white);
    setPalette(p);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("splashIcon"));
    icon->setPixmap(QPixmap(QStringLiteral(":/assets/icon/icon.png")));
    icon->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addStretch(1);
}
