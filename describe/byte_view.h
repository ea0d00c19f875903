#pragma once
// What one byte of a long coding means against its label record: the digits
// its view reads (the byte, or a field over several bytes) and what its field
// entries make of them, in the order the label file gives them. The window's
// refresh shows this, and the description of a coding is built from it, so
// the two cannot tell different stories.
#include "core/field_math.h"
#include "core/label_tables.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelmor {

// The digits behind a byte's binary view.
struct ByteWindow {
    int selectedByte = 0;      // counted from 1
    int fieldWidth = 1;        // 1 for a byte's own view, else the field's bits
    bool multiByte = false;    // the byte begins a field wider than 8 bits
    bool read = false;         // a window was read (a field of 25..31 bits has none)
    bool whole = false;        // the window holds all the digits it asks for
    std::size_t start = 0;     // its first hex digit in the coding text, from 0
    std::size_t digits = 0;    // 2, 4, 6 or 8
    std::size_t cutFrom = 0;   // first binary digit of the window the view shows
    std::string hex;           // the window's digits as written
    std::string bits;          // the binary view
    ByteSpan span;             // the bytes the view covers, from 0
};

// Reads the window of byte `selectedByte` (from 1) of the coding text. A
// window that is no hexadecimal number throws ConversionError.
ByteWindow ReadByteWindow(const std::string& codingText, int selectedByte, const ByteLabelRecord& record);

// The digits [first, last) of the coding text that byte `selectedByte`'s
// description reads: its own two and its view's window. InterpretByte reads
// no other digit, so a change elsewhere leaves the byte's description as it was.
struct DigitRange {
    std::size_t first = 0, last = 0;
};
DigitRange DigitsRead(const std::string& codingText, int selectedByte, const ByteLabelRecord& record);

enum class FieldStepKind { List1, List2, List3, Number, Override };

// One entry of the byte's field entries, as the scan takes it.
struct FieldStep {
    FieldStepKind kind = FieldStepKind::List1;
    int slot = 0;
    int low = -1, high = -1;  // the bits it names
    std::string text;         // the entry's whole text
    // option lists: "01,Heater on" -> code "01", description "Heater on"
    std::string code, description;
    // lists: the value the list shows for the view; numbers: the view's value
    std::uint64_t value = 0;
    int factor = 0;  // numbers
    // overrides: the bit (0..7 shown; others only counted) and the label
    // without its note; the note between [[ and ]] when the text has one
    int overrideBit = -1;
    std::string overrideLabel;
    std::optional<std::string> overrideNote;
};

// The byte's field entries from slot 8 on, until the first empty text; an
// entry no kind takes is passed over.
std::vector<FieldStep> ScanFields(const ByteLabelRecord& record, const std::string& bits);

}  // namespace zelmor
