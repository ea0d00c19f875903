#pragma once
// What one byte of a long coding means against its label record: the digits
// its view reads (the byte, or a field over several bytes) and what its field
// entries make of them, in the order the label file gives them. The window's
// refresh shows this, and the description of a coding is built from it, so
// the two cannot tell different stories.
#include "core/colors.h"
#include "core/field_math.h"
#include "core/label_tables.h"

#include <array>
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

// What the window shows of one selected byte, read once from its label record
// and the coding: the window's refresh sets its controls from this, and the
// byte's description (describe/description.h) is made from it.
struct ShownByte {
    // where a bit's text came from; a later one replaces an earlier
    enum class From { None, Label, FieldName, Override, Note };
    struct Bit {
        From from = From::None;
        std::string text;       // beside its row
        bool labelled = false;  // the byte's label lines name it
        bool box = true;        // its check box shown
        bool set = false;       // in the first eight digits of the view
        bool override = false;  // an override entry names it
        Rgb color = colors::Black;
    };
    struct Range {
        bool shown = false;  // an entry put it in its caption
        int low = -1, high = -1;
    };
    struct Option {
        std::string code, text;
        int slot = 0;  // the entry it came from
    };
    struct Number {
        bool shown = false;
        int factor = 0;
        std::uint64_t value = 0;
        std::string name;
        bool named = false;  // the entry names its bits
    };
    // Where the last entry of a kind stands among the byte's entries, in
    // their order (-1: none): the window shows a later one over an earlier.
    struct Last {
        int list1 = -1, number = -1, secondNumber = -1, override = -1;
    };

    int byte = 0;  // the byte shown, from 1; 0: none
    ByteWindow window;
    std::string hex;  // the byte box, or the digits of a field over several bytes
    std::array<Bit, 8> bits;
    // the range captions of lists 1..3; the numeric views share 1 and 2
    std::array<Range, 3> ranges;
    std::array<std::vector<Option>, 3> options;  // lists 1..3
    std::array<int, 3> chosen{-1, -1, -1};       // the option the list's value selects
    std::array<std::uint64_t, 3> listValues{};
    std::array<Number, 2> numbers;  // the first and the second view
    bool numeric = false;           // a numeric entry: its views take the bit boxes' place
    bool overridden = false;        // an override entry, whichever bit
    std::optional<std::string> overrideNote;
    std::optional<std::string> note;  // the byte's own note, when its label lines have one
    Last last;
};

// Byte `selectedByte` (from 1) of the coding text as the window shows it
// against its label record. A window that is no number throws ConversionError.
ShownByte ShowByte(const std::string& codingText, int selectedByte, const ByteLabelRecord& record,
                   bool labelFileFound);

// The entry whose bit row list 1..3 stands beside: list 1 by the first field
// entry, lists 2 and 3 by the first of slots 8..40 with their field, else 41.
const FieldEntry& ListPlacementEntry(const ByteLabelRecord& record, int list);

}  // namespace zelmor
