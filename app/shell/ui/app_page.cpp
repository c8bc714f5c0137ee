#include "shell/ui/app_page.h"

#include "common/app_colors.h"
#include "shell/ui/first_paint_probe.h"

#include <QLabel>
#include <QVBoxLayout>

AppPage::AppPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AppPage"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, AppColors::background);
    setPalette(p);
    auto* title = new QLabel(QStringLiteral("Glebora"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #23AF50; font-size: 32px; font-weight: 700;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    FirstPaintProbe::watch(this, "root");
}
