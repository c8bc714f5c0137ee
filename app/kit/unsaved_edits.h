#pragma once

#include <QVariant>
#include <QVariantMap>

#include <functional>

class QWidget;

// Forms that know when they hold edits not yet saved. "Back" (Escape, the app
// bar's arrow) on such a form asks "discard the changes?" and closes it only
// when the person chooses to discard; an untouched form, a save and a delete
// (which close through Nav::pop) never ask.
//
//     UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->record.toMap()); });
//
// The form's state is taken when it is watched (after its controller is
// initialised); it holds edits while its state differs from that one, or
// from the one at the last markSaved.
namespace UnsavedEdits {

using State = std::function<QVariant()>;

void watch(QWidget* page, State state);
// The page's state now is the one without edits (a save that keeps the page open).
void markSaved(QWidget* page);
// What the form shows now is not stored either (values read from a report):
// it holds edits until it is saved.
void markUnsaved(QWidget* page);
// True while the watched page's state differs from its saved one.
bool holdsEdits(const QWidget* page);

// A record's columns without its creation and change times (which records
// write as "now" when they have none) and with empty texts as absent: a
// form's state that does not change by itself, nor by typing and erasing.
QVariant recordState(QVariantMap row);

} // namespace UnsavedEdits
