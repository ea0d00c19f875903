#include "core/file_io.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/field_math.h"
#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace zelmor {

namespace {

// The longest decimal text a numeric view can take (fits 64 bits).
constexpr std::size_t kLongestDecimal = 18;

[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error(why);
}

bool onlyOf(const std::string& s, const char* allowed) {
    // strchr finds a NUL as the end of `allowed`: it is no digit
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [&](char c) { return c != '\0' && std::strchr(allowed, c) != nullptr; });
}

// The field's digits could not be taken from the coding: its window runs
// past the end, it is wider than the views show (25 to 31 bits), or the
// selected byte itself could not be shown.
std::string unreadableField(const TFormZelmor& f) {
    if (f.Shown.byte == 0) return texts::ByteNotShown;
    return f.Shown.digits > 0 ? texts::FieldPastEnd : texts::FieldTooWide;
}

// A view that cannot be written from here: a value typed over it is put back
// as it was shown and refused with why; an untouched one passes silently.
void refuseUnwritable(EditBox* box, const std::string& shown, const std::string& why) {
    if (box->text() == shown) return;
    box->setText(shown);
    refuse(why);
}

// A choice the coding cannot take: the refresh puts the lists back as the
// coding has them, then the reason is shown.
[[noreturn]] void refuseChoice(FormModel& f, const std::string& why) {
    f.EditChange();
    refuse(why);
}

std::string rangeText(int low, int high) {
    return "bits " + BitRangeText(low, high);
}

// The selected byte box's digits as Enter puts them into the binary view.
std::optional<std::uint32_t> selectedBoxValue(const TFormZelmor& f) {
    const int s = f.SelectedByte;
    if (s < 1 || s > 40) return std::nullopt;
    const std::string& text = f.E_Byte[static_cast<std::size_t>(s - 1)]->text();
    const std::optional<std::uint8_t> value = ReadByteDigits(text);
    if (!value) return std::nullopt;
    return *value;
}

// The digits the binary view shows, taken from the coding itself, so a write
// starts from the coding even when the view was typed over.
std::optional<std::string> shownBits(const TFormZelmor& f) {
    const auto& w = f.Shown;
    if (!w.valid) return std::nullopt;
    const std::optional<std::string> field = Coding::ReadLong(f.CodingText).fieldBits(w.start, w.digits);
    if (!field) return std::nullopt;
    const std::string& all = *field;
    if (w.digits == 2) return all;
    if (w.cutFrom >= all.size()) return std::string();
    const std::size_t width =
        static_cast<std::size_t>(std::max(f.ShownRecord().Entry[kFirstFieldSlot].Field1High + 1, 0));
    return all.substr(w.cutFrom, width);
}

}  // namespace

// The first numeric view shows its field with the bits in place (a field on
// bits 4-7 of 30 shows 48), so that is what it takes.
void FormModel::Edit1Exit() {
    const FieldEntry& e = ShownRecord().Entry[kFirstNumberSlot];
    if (!Edit1->visible() || ShortCodingMode) return;
    // the view can outlive its field (a label file closed, or a numeric entry
    // the first view does not show): a value typed there has nowhere to go
    if (e.Value < 0) return refuseUnwritable(Edit1, ShownTexts.edit1, texts::NoNumericField);
    const auto bits = shownBits(*this);
    if (!bits) return refuseUnwritable(Edit1, ShownTexts.edit1, unreadableField(*this));
    if (bits->size() != 8) return refuseUnwritable(Edit1, ShownTexts.edit1, texts::ValueOfWideField);
    const std::uint64_t mask = FirstViewMask(e.Field1Low, e.Field1High);
    const std::string shown = std::to_string(FirstViewValue(BinToInt(*bits), e.Field1Low, e.Field1High));
    const std::string typed = Edit1->text();
    if (typed == shown) return;
    if (!onlyOf(typed, "0123456789")) {
        Edit1->setText(shown);
        refuse("'" + TextForMessage(typed) + texts::NotDecimal);
    }
    const std::uint64_t value = typed.size() > kLongestDecimal ? ~std::uint64_t{0} : std::stoull(typed);
    if (value & ~mask) {
        Edit1->setText(shown);
        refuse(TextForMessage(typed) + " does not fit " + rangeText(e.Field1Low, e.Field1High) +
               ": the value is shown with its bits in place, so it may use only those bits.");
    }
    WriteSelectedBits(WithBits(*bits, value, e.Field1Low, e.Field1High));
}

// The second numeric view shows the field's own value (a field on bits 4-7 of
// 30 shows 3): the digits of bits high..low cut from the binary view.
void FormModel::Edit6Exit() {
    const FieldEntry& e = ShownRecord().Entry[kSecondNumberSlot];
    if (!Edit6->visible() || ShortCodingMode) return;
    if (e.Value < 0) return refuseUnwritable(Edit6, ShownTexts.edit6, texts::NoNumericField);
    const auto bits = shownBits(*this);
    if (!bits) return refuseUnwritable(Edit6, ShownTexts.edit6, unreadableField(*this));
    if (bits->size() != 8) return refuseUnwritable(Edit6, ShownTexts.edit6, texts::ValueOfWideField);
    const DigitCut cut = SecondViewCut(*bits, e.Field2Low, e.Field2High);
    const std::size_t width = cut.width;
    const std::string shown = std::to_string(SecondViewValue(*bits, e.Field2Low, e.Field2High));
    const std::string typed = Edit6->text();
    if (typed == shown) return;
    if (width == 0) {
        Edit6->setText(shown);
        refuse("This value has no bits of the selected byte to write.");
    }
    if (!onlyOf(typed, "0123456789")) {
        Edit6->setText(shown);
        refuse("'" + TextForMessage(typed) + texts::NotDecimal);
    }
    const std::uint64_t largest = BitMask(0, static_cast<int>(width) - 1);
    const std::uint64_t value = typed.size() > kLongestDecimal ? ~std::uint64_t{0} : std::stoull(typed);
    if (value > largest) {
        Edit6->setText(shown);
        refuse(TextForMessage(typed) + " is too large: " + rangeText(e.Field2Low, e.Field2High) + " hold 0 to " +
               std::to_string(largest) + ".");
    }
    WriteSelectedBits(WithSecondView(*bits, cut, value));
}

// The binary view of the selected byte or field, typed over. Enter elsewhere
// puts the selected byte box's 8 digits here, also when the view shows a wider
// field; those write the byte.
void FormModel::Edit3Exit() {
    if (ShortCodingMode || Edit3->readOnly()) return;
    const std::string typed = Edit3->text();
    const auto current = shownBits(*this);
    const bool singleByte = Shown.valid && Shown.digits == 2;
    if (!singleByte) {
        const auto box = selectedBoxValue(*this);
        if (box && typed == ByteToBin(*box) && (!current || typed != *current)) {
            const std::string before = Edit2->text();
            WriteSelectedByte(*box);
            if (Edit2->text() == before) EditChange();
            return;
        }
    }
    if (!current) return refuseUnwritable(Edit3, ShownTexts.edit3, unreadableField(*this));
    if (typed == *current) return;
    if (!onlyOf(typed, "01") || typed.size() != current->size()) {
        Edit3->setText(*current);
        refuse("'" + TextForMessage(typed) + "': type exactly " + std::to_string(current->size()) +
               " binary digits (0 or 1).");
    }
    WriteSelectedBits(typed);
}

// One handler for the three field lists: the chosen option's code goes into
// its field's bits, as the field view reads them, and nowhere else.
void FormModel::ComboBox1Select(ComboBox* sender) {
    const int k = sender == ComboBox1 ? 0 : sender == ComboBox2 ? 1 : 2;
    const std::size_t field = static_cast<std::size_t>(k);
    const int index = sender->itemIndex();
    // kept while a failed choice refreshes the window
    const std::shared_ptr<const ShownByte> shown = Recorded;
    const auto& options = shown->options[field];
    if (ShortCodingMode || index < 0 || index >= static_cast<int>(options.size())) return;
    const ShownByte::Option& option = options[static_cast<std::size_t>(index)];
    const std::string& code = option.code;

    const ByteLabelRecord& record = ShownRecord();
    const FieldEntry& e = record.Entry[static_cast<std::size_t>(option.slot)];
    const int low = k == 0 ? e.Field1Low : k == 1 ? e.Field2Low : e.Field3Low;
    const int high = k == 0 ? e.Field1High : k == 1 ? e.Field2High : e.Field3High;
    if (low < 0 || high < 0) {
        // the list outlived its label file (an open that failed emptied the tables)
        refuseChoice(*this, texts::OptionGone);
    }

    const auto bits = shownBits(*this);
    if (!bits) {
        refuseChoice(*this, unreadableField(*this));
    }
    std::uint64_t value = 0;
    try {
        value = static_cast<std::uint64_t>(HexToValue(code));
    } catch (const ConversionError&) {
        refuseChoice(*this, "The option's code '" + TextForMessage(code) +
                                "' is not a hexadecimal number; the coding stays as it was.");
    }
    // the bits the field view reads the list's value from
    const BitSpan span = ListBits(k + 1, low, high, bits->size());
    const int lowest = span.lowest;
    const int highest = span.highest;
    if (lowest < 0 || highest < lowest || (value & ~BitMask(lowest, highest))) {
        refuseChoice(*this, "The option's code " + TextForMessage(code) + " does not fit " + rangeText(low, high) +
                                "; the coding stays as it was.");
    }
    WriteSelectedBits(WithBits(*bits, value, lowest, highest));
}

}  // namespace zelmor
