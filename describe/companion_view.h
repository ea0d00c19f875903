#pragma once
// Pieces of the window-less commands: the window's view of a coding, read
// from the headless editor, and what each command makes of it.
#include "form/form_model.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zelmor::companion {

// Bad input: the command ends with exit status 2 and this message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Arguments that make no command.
class UsageError : public InputError {
  public:
    using InputError::InputError;
};

struct BitView {
    int bit;
    std::string label;  // empty: the box is shown without a text of its own
    Rgb color;
};

struct OptionView {
    int field;         // 1..3: ComboBox1..3
    std::string bits;  // "4-7"
    // each item's code and description
    std::vector<std::pair<std::string, std::string>> items;
    int selected;        // -1: no option matches
    std::string digits;  // the field's digits in the binary view
};

struct NumberView {
    int view;  // 1: Edit7 x Edit1 = LResResult1; 2: Edit5 x Edit6 = LResResult2
    std::string bits, name, factor, value, result;
};

struct ByteView {
    int byte = 0;
    std::string hex;     // the byte box, or the window of a field over several bytes
    std::string span;    // the bytes the view covers, as the byte caption says: "4-5"
    std::string binary;  // the binary view
    std::array<bool, 8> checked{};
    std::string note;
    std::vector<BitView> bits;
    std::vector<std::pair<int, std::string>> rows;  // texts beside a bit row that belong to a field
    std::vector<OptionView> options;
    std::vector<NumberView> numbers;
    std::optional<std::string> overrideNote;

    bool unlabelled() const {
        return note.empty() && bits.empty() && rows.empty() && options.empty() && numbers.empty() && !overrideNote;
    }
};

struct ShortBitView {
    int bit;
    std::string text;  // the label line, or the bare weight "+2"
};

struct CodingView {
    std::string coding;
    bool isShort = false;
    std::string binary;  // short coding: the 24 digit boxes
    std::vector<ByteView> bytes;
    std::vector<ShortBitView> setBits;
};

// Starts the window without a host, types the coding, opens the label file
// by hand and selects every byte in turn.
CodingView showInWindow(const std::string& coding, const std::filesystem::path& labels);
// What the window shows of byte i (from 0) once it has been selected.
ByteView readByteView(const TFormZelmor& form, int i);

void explainText(const CodingView& view, std::ostream& out);
void explainJson(const CodingView& view, const std::string& labels, std::ostream& out);
// One line per changed bit or field; false when nothing differs.
bool diffViews(const CodingView& a, const CodingView& b, std::ostream& out);
// Lists what the two readers make of a label file; 1 when one fails.
int lint(const std::filesystem::path& path, std::ostream& out);

// As the window shows label bytes: valid UTF-8 as it is, anything else as Windows-1252.
std::string utf8(const std::string& bytes);
std::string quoted(const std::string& text);
std::string trimmed(const std::string& s);
std::string onOff(bool set);
std::string optionValue(const OptionView& option);
std::string numberValue(const NumberView& number);
std::string fieldHead(const std::string& bits, const std::string& name);
std::string bitHead(int bit, const std::string& label);
// "4-7" -> 4, 7
std::optional<std::pair<int, int>> bitRange(const std::string& range);

}  // namespace zelmor::companion
