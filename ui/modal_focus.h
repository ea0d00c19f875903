#pragma once
// The keyboard with a modal dialog (a message box, a file dialog, the print
// dialog): on the dialog while it shows, then back in the window it stood
// over, on the control that had it. A window manager would hand the window
// back its focus, but not always the control; without one, nothing would,
// and the keys would go nowhere.

namespace zelmor::ui {

// Once for the application, before the first dialog shows.
void restoreFocusAfterDialogs();

}  // namespace zelmor::ui
