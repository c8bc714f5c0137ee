#pragma once

#include <QString>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class SwitchApp;

// The small pieces the tabs of the complete fertilization form share.
namespace AdubacaoCompletaWidgets {

// A tab's scrolling column on the page's ground; answers the column's layout.
QVBoxLayout* column(QScrollArea* area);
// The switch followed by its text; a tap on the text flips the switch too.
QWidget* switchRow(SwitchApp* button, const QString& text);
// The switch row's text again (another language).
void setSwitchText(QWidget* row, const QString& text);
// Running text, justified.
QLabel* paragraph(const QString& text);
// "Dados para o cálculo": bold, orange.
QLabel* heading(const QString& text);
// A grey band with a bold centred title.
QWidget* band(const QString& title);
// A small note under an input ("*" and the text).
QLabel* note(const QString& text);
// Replaces the body below the tab's fixed top (the old one goes once its
// events are done, so a control may rebuild the tab it sits in).
void replaceBody(QVBoxLayout* column, QWidget*& body, QWidget* replacement);

} // namespace AdubacaoCompletaWidgets
