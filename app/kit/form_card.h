#pragma once

#include "kit/material_icon.h"

#include <QFrame>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class SaveButton;
class ScaffoldApp;

// The one white card of a record form: the heading (bold, underlined,
// orange), the inputs in the order added, the save button and the
// "* required fields" note under it. `install` puts it in a page's body,
// scrolling when the window is short. Without a save action the card is a
// plain white card (no button, no note), for pages of several cards.
class FormCard : public QFrame {
    Q_OBJECT
public:
    FormCard(const QString& heading, std::function<void()> onSave, QWidget* parent = nullptr);

    // Adds an input (or any row) after the ones already added.
    void addField(QWidget* field);
    // A row of an input and the buttons beside it.
    void addRow(QWidget* field, QWidget* beside);

    // An icon button at the heading's right end (a red delete, for a form
    // whose record is deleted from its card rather than from the app bar).
    QToolButton* addHeadingAction(MaterialIcon::Code icon, const QString& toolTip, std::function<void()> onTap);

    // Another text in place of the "* required fields" note.
    void setNote(const QString& note);

    QLabel* heading() const { return m_heading; }
    SaveButton* saveButton() const { return m_save; }
    QLabel* note() const { return m_note; }

    // Makes the card the page's body, inside a margin and a scroll area. A
    // form installed again over its former self keeps its scroll position
    // and its focused input.
    void install(ScaffoldApp* page);
    // The same for several cards (or any widgets), one under the other.
    static void install(ScaffoldApp* page, const QList<QWidget*>& cards);

private:
    QLabel* m_heading;
    QHBoxLayout* m_headingRow;
    QVBoxLayout* m_fields;
    SaveButton* m_save;
    QLabel* m_note;
};
