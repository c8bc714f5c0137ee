#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QVBoxLayout;
class SaveButton;
class ScaffoldApp;

// The one white card of a record form: the heading (bold, underlined,
// orange), the inputs in the order added, the save button and the
// "* required fields" note under it. `install` puts it in a page's body,
// scrolling when the window is short.
class FormCard : public QFrame {
    Q_OBJECT
public:
    FormCard(const QString& heading, std::function<void()> onSave, QWidget* parent = nullptr);

    // Adds an input (or any row) after the ones already added.
    void addField(QWidget* field);
    // A row of an input and the buttons beside it.
    void addRow(QWidget* field, QWidget* beside);

    QLabel* heading() const { return m_heading; }
    SaveButton* saveButton() const { return m_save; }

    // Makes the card the page's body, inside a margin and a scroll area.
    void install(ScaffoldApp* page);

private:
    QLabel* m_heading;
    QVBoxLayout* m_fields;
    SaveButton* m_save;
    QLabel* m_note;
};
