#pragma once
// What a screen reader says for a control of the window: a name that tells
// the control from its neighbours without seeing the layout ("Byte 3, 3D",
// "Bit 3 Mirror fold", "Byte 1 bits 4-7 Region") and, where it helps, a
// description of what it takes. Built from what the refresh recorded, never
// from where a control stands.
#include <string>

namespace zelmor {

class Control;
class TFormZelmor;

// `changed`: the window marks the control as differing from the received coding.
std::string AccessibleName(const TFormZelmor& form, const Control& c, bool changed = false);
std::string AccessibleDescription(const TFormZelmor& form, const Control& c);

}  // namespace zelmor
