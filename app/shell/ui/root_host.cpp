/*
 * Swaps the widget a host displays: the engine view takes the new root directly, and any other
 * host gets a layout emptied of its old children.
 */
#include "shell/ui/root_host.h"

#include <engine/engine_view.h>

#include <QLayout>
#include <QVBoxLayout>

namespace RootHost {

void show(QWidget* host, QWidget* root)
{
    if (auto* view = qobject_cast<engine::EngineView*>(host)) {
        view->setRootWidget(root);
        return;
    }
    QLayout* layout = host->layout();
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Each earlier child is hidden at once but deleted later, so a widget still inside its own
    // event handler is not destroyed under it.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    layout->addWidget(root);
    root->show();
}

} // namespace RootHost
