#pragma once
// The window's hints (tooltips), renewed whenever the mouse moves over it,
// and what the status bar says of a key that a box cannot take.
#include <string>

namespace zelmor {

class EditBox;
class TFormZelmor;

// Sets every hint, so each shows what the views hold now.
void ShowHints(TFormZelmor& form);

// Why a read-only box takes no typing: a byte (or its binary view) the label
// file protects with an override bit, or a factor the label file gives.
std::string ReadOnlyBoxText(const TFormZelmor& form, const EditBox& box);

// Why the coding map cannot switch a bit (`byte` from 0, bit 0..7; a short
// coding's bit `bit` from 0..23): it lies in a field wider than a byte, or
// it is no option of the short-coding list.
std::string MapBitKeptText(bool isShort, int byte, int bit);

}  // namespace zelmor
