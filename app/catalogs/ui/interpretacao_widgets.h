#pragma once

#include <QString>

#include <functional>

class AppBarApp;
class QToolButton;
class QWidget;
class TapTarget;

// Small pieces the interpretation editors share.
namespace InterpretacaoWidgets {

// The app bar's text action ("SALVAR").
QToolButton* addTextAction(AppBarApp* appBar, const QString& text, std::function<void()> onTap);
// A tappable line with a radio mark and its text.
TapTarget* radioLine(bool checked, const QString& text, std::function<void()> onTap);
// A white rounded card with the given layout margins; the caller lays it out.
QWidget* card();
// The app bar's title over a smaller second line.
void setTwoLineTitle(AppBarApp* appBar, const QString& title, const QString& subtitle, bool centred);
// A round icon button of the editors' rows (delete, edit, copy).
QToolButton* iconButton(char16_t icon, const QString& toolTip, std::function<void()> onTap, bool red = false);

} // namespace InterpretacaoWidgets
