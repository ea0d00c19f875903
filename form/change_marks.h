#pragma once
// The window's change marks: which of its controls show something other than
// the coding received at start-up. The Qt window draws them and the scenario
// driver reads them, both from here, so both mark the same controls.
#include <string>
#include <vector>

namespace zelmor {

class TFormZelmor;

// The controls to mark, by name, in the window's order: the byte boxes whose
// byte differs (a short coding: the digit boxes whose bit differs), then the
// selected byte's bit boxes, option lists and numeric value boxes whose value
// differs from the same byte of the received coding. Only shown controls are
// named; nothing when no coding was received or the two are not of one kind.
std::vector<std::string> ChangedControls(const TFormZelmor& form);

// The byte boxes of a long coding that hold a text other than their byte of
// the coding: a typed byte that was refused stays in its box for the user to
// correct, and boxes keep the bytes of a coding the coding box no longer
// holds (it was emptied or took a text that is no coding); neither must pass
// for a byte of the coding. The box being typed into is not named: it is
// applied when it is left.
std::vector<std::string> UnappliedByteBoxes(const TFormZelmor& form);

}  // namespace zelmor
