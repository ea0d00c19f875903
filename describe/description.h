#pragma once
// A coding described against its label tables: every byte with its bits,
// fields, options and numeric views, as the window shows them. Pure functions
// of the coding value and the tables; each byte is made from the record the
// window's refresh shows (ShownByte, describe/byte_view.h). The companion
// commands print it; the overview, map, marks, review and sheet walk it.
#include "describe/byte_view.h"
#include "core/coding.h"
#include "core/colors.h"
#include "core/field_math.h"
#include "core/label_tables.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelmor {

struct BitDescription {
    int bit = 0;
    bool set = false;          // in the coding
    bool receivedSet = false;  // in the received coding (as set when there is none)
    bool changed = false;
    // Listed as a bit of its own: its box is shown, or it is an override bit.
    bool shown = false;
    std::string label;  // as shown beside its box; empty: none
    Rgb color = colors::Black;
    bool override = false;
};

// A field's name shown beside a bit row that is no bit of its own.
struct RowText {
    int row = 0;
    std::string text;
};

struct OptionDescription {
    std::string code;
    std::string text;
    bool chosen = false;
    bool receivedChosen = false;
};

// A field chosen from a list of options (the window's lists 1..3).
struct FieldDescription {
    int list = 1;
    int low = -1, high = -1;  // the bits its caption names; both -1: none named
    ByteSpan bytes;           // the bytes the byte's view covers
    std::uint64_t value = 0;  // what its options are matched against
    std::string digits;       // its digits in the binary view, highest bit first
    std::vector<OptionDescription> options;
    int chosen = -1;  // the option that matches, -1: none
    std::string receivedDigits;
    int receivedChosen = -1;
    bool changed = false;

    std::string bitsText() const;  // "4-7", empty when no bit is named
};

// A numeric view: factor x value = result.
struct NumberDescription {
    int view = 1;  // 1: the first view (bits in place), 2: the second (own value)
    int low = -1, high = -1;
    std::string name;
    int factor = 0;
    std::uint64_t value = 0;
    std::uint64_t receivedValue = 0;
    bool changed = false;

    std::uint64_t result() const { return static_cast<std::uint64_t>(factor) * value; }
    std::string bitsText() const;
};

struct ByteDescription {
    int byte = 0;     // from 0
    ByteSpan span;    // the bytes its view covers
    std::string hex;  // the byte box, or the digits of a field over several bytes
    std::string binary;
    std::string receivedHex;
    bool changed = false;
    std::string note;  // the byte's own note
    std::array<BitDescription, 8> bits{};
    std::vector<RowText> rows;
    std::vector<FieldDescription> fields;
    std::vector<NumberDescription> numbers;
    std::optional<std::string> overrideNote;

    std::string spanText() const { return ByteSpanText(span); }
    bool unlabelled() const;
};

struct ShortBitDescription {
    int bit = 0;
    std::string text;  // the label line, or the bare weight "+2"
};

struct CodingDescription {
    std::string coding;
    bool isShort = false;
    std::string binary;  // short coding: the 24 digits
    std::vector<ByteDescription> bytes;
    std::vector<ShortBitDescription> setBits;
    std::optional<std::string> received;  // the coding compared against, when one is
};

// The label tables a coding is read against.
struct LabelSet {
    const ByteLabelTable* bytes = nullptr;  // none: no byte has labels
    bool labelFileFound = false;            // only labelled bits get a box then
    const ShortLabelTable* shortList = nullptr;  // a short-coding list, when one is open
};

// Byte `byte` (from 0) of a valid long coding as the window shows it when
// that byte is selected. A window that is no number throws ConversionError.
ByteDescription InterpretByte(const Coding& coding, const LabelSet& labels, int byte);
// The description of a byte the window shows (ShowByte), without reading it again.
ByteDescription DescribeShown(const ShownByte& shown);
// A valid coding, every byte of it (a short coding: its bits and their lines).
CodingDescription Interpret(const Coding& coding, const LabelSet& labels);

// A label file opened by hand, as the window opens one: its name, then the
// file, then the long-coding section or, for a short coding, the short-coding
// list it holds. Bad input throws DescriptionError, beginning with context.
struct LabelFileTables {
    // no "{}": Debian's clang 14 crashes on "{}" of nested arrays of strings
    // (default initialisation gives the same empty table)
    ByteLabelTable bytes;
    ShortLabelTable shortList{};
};
LabelFileTables ReadLabelsByHand(const std::filesystem::path& path, bool shortList, const std::string& context);

// The coding read the way the companion commands take it (its kind by its
// text alone), against the label file opened by hand: in short-coding mode
// that reads a short-coding list. Bad input throws DescriptionError.
CodingDescription DescribeCoding(const std::string& coding, const std::filesystem::path& labels);

// Fills the received values and the changed marks of current from a
// description of the received coding, byte by byte up to the shorter.
void MarkChanges(CodingDescription& current, const CodingDescription& received);
// The same for one byte: now against the same byte of the received coding.
void MarkByteChanges(ByteDescription& now, const ByteDescription& was);

// A coding or label file the window cannot show.
class DescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelmor
