/*
 * Takes keyboard focus away from whichever widget in the application holds it.
 */
#include "db/ui/select_picker.h"

#include <QApplication>

namespace SelectPicker {

void releaseFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace SelectPicker
