#pragma once
// The window's hints (tooltips), renewed whenever the mouse moves over it.

namespace zelmor {

class TFormZelmor;

// Sets every hint, so each shows what the views hold now.
void ShowHints(TFormZelmor& form);

}  // namespace zelmor
