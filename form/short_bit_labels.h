#pragma once
// The labels of a short coding's set bits (short_bit_labels.cpp).
#include <cstdint>
#include <string>

namespace zelmor {

class TFormZelmor;

// Shows label k (0..23) of the short coding with the list's text for the bit
// of weight weightText ("+4096"), or the bare weight, and adds it to
// ShortBitTexts; label 0 starts the list over.
void ShowShortCodeBitLabel(TFormZelmor& form, std::uint8_t k, const std::string& weightText);

}  // namespace zelmor
