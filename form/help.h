#pragma once
// The help text (F1) lies over the selected byte's controls while it shows:
// those it covers can then be neither reached nor worked, by keys or clicks,
// until it is hidden again.
#include <string>

namespace zelmor {

class Control;
class TFormZelmor;

// Whether the help shows over the control (it never covers itself).
bool CoveredByHelp(const TFormZelmor& form, const Control* c);
// What the status bar says of a click, a key or typing that a shown help
// keeps from the control under it.
std::string CoveredByHelpText();

}  // namespace zelmor
