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

// The one raised white card of the application. A record form's card has
// the heading (bold, underlined, orange), the inputs in the order added, the
// save button and the "* required fields" note under it; without a save
// action it has no button and no note, for pages of several cards. A plain
// card (the calculators' input and result cards, the reference pages'
// panels) is only a column of widgets inside its padding. `install` puts
// cards in a page's body, scrolling when the window is short.
class FormCard : public QFrame {
    Q_OBJECT
public:
    FormCard(const QString& heading, std::function<void()> onSave, QWidget* parent = nullptr);
    // A plain card: no heading, button or note.
    explicit FormCard(QWidget* parent = nullptr, int padding = 16);

    // Adds an input (or any row) after the ones already added.
    void addField(QWidget* field, Qt::Alignment alignment = {});
    // The column addField fills, for spacing and layouts of rows.
    QVBoxLayout* column() const { return m_fields; }
    // A row of an input and the buttons beside it.
    void addRow(QWidget* field, QWidget* beside);

    // An icon button at the heading's right end (a red delete, for a form
    // whose record is deleted from its card rather than from the app bar);
    // none on a plain card.
    QToolButton* addHeadingAction(MaterialIcon::Code icon, const QString& toolTip, std::function<void()> onTap);

    // Another text in place of the "* required fields" note.
    void setNote(const QString& note);

    // Null on a plain card.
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
    void paintAsCard();

    QLabel* m_heading = nullptr;
    QHBoxLayout* m_headingRow = nullptr;
    QVBoxLayout* m_fields = nullptr;
    SaveButton* m_save = nullptr;
    QLabel* m_note = nullptr;
};
