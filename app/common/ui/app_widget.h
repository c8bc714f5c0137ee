#pragma once

#include "common/context_extension.h"

class QLabel;
class QString;
class QWidget;

// Screen helpers shared by every page.
class AppWidget {
public:
    // The label with the chemical-formula markup drawn ("mg/dmsup(3)" as mg/dm³). A
    // text without "inf(" and "sup(" gives the same label back, unchanged. Otherwise a
    // new FormulaQuimicaLabel carrying the label's text, font, palette, alignment and
    // size policy, made a child of the label's parent: the caller puts it in the
    // label's place (QLayout::replaceWidget) and disposes of the label.
    static QWidget* toFormulaQuimica(QLabel* label);

    // A text as a screen element: a QLabel for plain text, a FormulaQuimicaLabel when
    // the text holds the markup.
    static QWidget* toFormulaQuimica(const QString& text, QWidget* parent = nullptr);

    // Window sizes and font sizes for the widget's window.
    static ContextExtension context(const QWidget* widget);
};
