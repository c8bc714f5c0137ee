#pragma once

// Enter on a focused button presses that button, as Space does, on pages and
// in dialogs alike: the key never goes on to what holds the button (a picker
// field around its add icon, the page's save). Check boxes and radio buttons
// keep Enter for the page.
namespace ButtonKeys {

// Installs the rule for the whole application (once; the navigator does it).
void install();

} // namespace ButtonKeys
