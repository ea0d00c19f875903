#pragma once
// The arithmetic of a field of bits low..high, in one place: the field view
// uses it to show a field and every write-back to put a value into it, so
// the two cannot drift apart. Binary digit texts have bit 0 last.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zelmor {

// Bits low..high set (a negative low counts from bit 0; nothing past bit 63).
std::uint64_t BitMask(int low, int high);

// Bits low..high of value, each in place, ignoring bits above the cap.
std::uint64_t RangeSum(std::int64_t value, int low, int high, int cap);

// The field's own value: bits 0..(high - low) of value, none above maxBit.
std::uint64_t OwnValue(std::int64_t value, int low, int high, int maxBit);

// Bits low..high of a binary digit text set to those of value; digits past
// the text's width are left out.
std::string WithBits(std::string bits, std::uint64_t value, int low, int high);

// The digits of bits high..low of a binary digit text, highest first.
std::string FieldDigits(const std::string& binary, int low, int high);

// "4-7".
std::string BitRangeText(int low, int high);
// "Bit 4-7", as a field's caption says; empty when neither end is set.
std::string BitCaptionText(int low, int high);

// The first numeric view shows its field with the bits in place (bits 4-7 of
// 30 show 48), from the lowest eight bits only.
std::uint64_t FirstViewMask(int low, int high);
std::uint64_t FirstViewValue(std::int64_t value, int low, int high);

// The second numeric view shows the field's own value (bits 4-7 of 30 show
// 3): the digits of bits high..low cut from the eight-digit binary view.
struct DigitCut {
    std::size_t start = 0;  // first digit in the binary view
    std::size_t width = 0;  // digits, none past the view's end
};
DigitCut SecondViewCut(const std::string& binary, int low, int high);
std::uint64_t SecondViewValue(const std::string& binary, int low, int high);
// The binary view with the cut's digits replaced by value's lowest ones.
std::string WithSecondView(std::string binary, const DigitCut& cut, std::uint64_t value);

// The bits an option list writes its code into. List 1 of a view narrower
// than a byte holds the field's own value; every other list holds its value
// with the bits in place. lowest > highest: no bit to take.
struct BitSpan {
    int lowest = 0;
    int highest = -1;
};
BitSpan ListBits(int list, int low, int high, std::size_t viewWidth);
// The value a list shows for the binary view's value.
std::uint64_t ListValue(std::int64_t value, const BitSpan& span);

// The bytes a field's view covers, counted from 0, as the byte caption names
// them: the selected byte n alone, or n..last (a field from bit 1 or higher
// starts at the byte before).
struct ByteSpan {
    int first = 0;
    int last = 0;
    bool range = false;  // written "first-last", even when both are one byte
};
ByteSpan FieldByteSpan(int n, int fieldWidth, int firstLow, int firstHigh);
std::string ByteSpanText(const ByteSpan& span);

}  // namespace zelmor
