/*
 * Turns what the user types or picks in the value boxes, binary view and drop-down lists into
 * changed bits of the coding, and answers the menu, font, clipboard, timer and hint events. The
 * edit handlers share a path: leave in short-coding mode, work out what is shown now, stop if
 * nothing changed, check the input, then pass a text of binary digits to WriteSelectedBits. The
 * numeric boxes and the lists take Edit3's digits as their base and replace just their own field
 * in them. Input that fails a check throws through refuse before the coding is written.
 */
#include "app/file_io.h"
#include "app/form_model.h"
#include "app/texts.h"
#include "coding/binary.h"
#include "coding/numbers.h"

#include <algorithm>
#include <cstring>

namespace zelmor {

namespace {

// Limits for the window's own font in changeFonts; a step that would leave this range is dropped
// whole.
constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 20;

// Leaves the handler by exception, so code after a failed check is not reached. A box that must
// show its old value again has to be reset before this call.
[[noreturn]] void refuse(const std::string& why) { throw std::runtime_error(why); }

bool allDigits(const std::string& s, const char* allowed) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) { return std::strchr(allowed, c) != nullptr; });
}

// Reads a typed decimal field value.
std::uint64_t typedDecimal(const std::string& text) {
    // Ten digits reach at most 9999999999, which fits 64 bits, so std::stoull cannot overflow.
    // Empty text, signs and spaces are refused.
    if (!allDigits(text, "0123456789") || text.size() > 10) refuse("'" + text + "' is not a decimal number.");
    return std::stoull(text);
}

// Bits low..high of a binary digit text (bit 0 last) set to those of value.
std::string withBits(std::string bits, std::uint64_t value, int low, int high) {
    // The value must carry its bits in place: digit b is taken from bit b of value, not from b -
    // low. With "00000000", value 0x30 and bits 4-7 the result is "00110000"; digits outside the
    // range are kept.
    const int width = static_cast<int>(bits.size());
    for (int b = std::max(low, 0); b <= high && b < width; ++b)
        bits[static_cast<std::size_t>(width - 1 - b)] = ((value >> b) & 1) ? '1' : '0';
    return bits;
}

// maskOf(4, 7) is 0xF0. A negative low counts as 0, a high below low gives 0, and bits from 64 up
// are left out because shifting that far is undefined.
std::uint64_t maskOf(int low, int high) {
    std::uint64_t mask = 0;
    for (int b = std::max(low, 0); b <= high && b < 64; ++b) mask |= std::uint64_t{1} << b;
    return mask;
}

std::string rangeText(int low, int high) { return "bits " + std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

// The first numeric view shows its field with the bits in place.
void TFormZelmor::Edit1Exit() {
    const FieldEntry& e = SelectedRecord().Entry[kFirstFieldSlot];
    // The arithmetic below needs exactly one byte of digits in Edit3, and a negative Value means
    // that slot 8 has no numeric field to edit.
    if (!Edit1->visible() || e.Value < 0 || ShortCodingMode || Edit3->text().size() != 8) return;
    const std::string bits = Edit3->text();
    const std::uint64_t mask = maskOf(e.Field1Low, std::min<int>(e.Field1High, 7));
    // The bits are masked but not shifted down: with field bits 4-7, "00110101" shows as 48, not
    // 3.
    const std::uint64_t shown = static_cast<std::uint64_t>(BinToInt(bits)) & mask;
    if (Edit1->text() == std::to_string(shown)) return;
    const std::uint64_t value = typedDecimal(Edit1->text());
    // With mask 0xF0 the value 32 passes and 33 does not, because bit 0 lies outside the field.
    // The box is put back first since refuse does not return.
    if (value & ~mask) {
        Edit1->setText(std::to_string(shown));
        refuse("The value does not fit " + rangeText(e.Field1Low, e.Field1High) + ": it may use only those bits, in place.");
    }
    WriteSelectedBits(withBits(bits, value, e.Field1Low, e.Field1High));
}

// The second numeric view shows the field's own value.
void TFormZelmor::Edit6Exit() {
    const FieldEntry& e = SelectedRecord().Entry[10];
    if (!Edit6->visible() || e.Value < 0 || ShortCodingMode || Edit3->text().size() != 8) return;
    const int low = std::max<int>(e.Field2Low, 0);
    const int high = std::min<int>(e.Field2High, 7);
    // Unset ends of -1 arrive here as low 0 and high -1 and stop; past this test high - low is at
    // least 0.
    if (high < low) return;
    const std::string bits = Edit3->text();
    const std::uint64_t shown = (static_cast<std::uint64_t>(BinToInt(bits)) & maskOf(low, high)) >> low;
    if (Edit6->text() == std::to_string(shown)) return;
    const std::uint64_t value = typedDecimal(Edit6->text());
    // For bits 4-7 this is maskOf(0, 3) = 15. A typed 3 passes and is shifted to 48 below, since
    // withBits expects the bits in place.
    const std::uint64_t largest = maskOf(0, high - low);
    if (value > largest) {
        Edit6->setText(std::to_string(shown));
        refuse("The value must lie between 0 and " + std::to_string(largest) + " (" + rangeText(low, high) + ").");
    }
    WriteSelectedBits(withBits(bits, value << low, low, high));
}

// The binary view of the selected byte or field, typed over.
void TFormZelmor::Edit3Exit() {
    if (ShortCodingMode || Edit3->readOnly() || !Shown.valid) return;
    const std::string typed = Edit3->text();
    // Clamping the start keeps substr from throwing when the coding has become shorter than the
    // position remembered in Shown; the size test then ends the handler.
    const std::string window = CodingText.substr(std::min(Shown.start, CodingText.size()), Shown.digits);
    if (window.size() != Shown.digits) return;
    const std::uint64_t value = static_cast<std::uint64_t>(HexToValue(window));
    const std::string all = Shown.digits == 2 ? ByteToBin(value)
                            : Shown.digits == 4 ? WordToBin(value)
                            : Shown.digits == 6 ? Int24ToBin(static_cast<std::uint32_t>(value))
                                                : DwordToBin(static_cast<std::int64_t>(value));
    // A single byte always has 8 digits. A wider field shows the digits from cutFrom on, no more
    // than Field1High + 1 of them and no more than remain.
    const std::size_t width = Shown.digits == 2 ? 8 : std::min(all.size() - Shown.cutFrom,
                                                              static_cast<std::size_t>(SelectedRecord().Entry[8].Field1High + 1));
    // The old digits are rebuilt from CodingText because the box already holds the typed ones.
    // They show whether anything changed and restore the box after bad input.
    const std::string current = all.substr(Shown.cutFrom, width);
    if (typed == current) return;
    if (!allDigits(typed, "01") || typed.size() != width) {
        Edit3->setText(current);
        refuse("Type exactly " + std::to_string(width) + " binary digits (0 or 1).");
    }
    WriteSelectedBits(typed);
}

void TFormZelmor::ComboBox1Select(ComboBox* sender) {
    const int k = sender == ComboBox1 ? 0 : sender == ComboBox2 ? 1 : 2;
    const int index = sender->itemIndex();
    // OptionCodes runs parallel to the list's items, so an index of -1 or one past the codes has
    // no code to apply.
    if (ShortCodingMode || index < 0 || index >= static_cast<int>(OptionCodes[static_cast<std::size_t>(k)].size())) return;
    const std::string code = OptionCodes[static_cast<std::size_t>(k)][static_cast<std::size_t>(index)];

    // the field's bits, from the options that fill this list
    const ByteLabelRecord& record = SelectedRecord();
    // The scan ends at the first slot without text, and the last slot that qualifies decides the
    // range. Lists 1 and 2 count only entries with Value -1, so entries with a numeric value are
    // left to the value boxes.
    int low = -1, high = -1;
    for (int s = kFirstFieldSlot; s < kSlots && !record.Text[static_cast<std::size_t>(s)].empty(); ++s) {
        const FieldEntry& e = record.Entry[static_cast<std::size_t>(s)];
        const int l = k == 0 ? e.Field1Low : k == 1 ? e.Field2Low : e.Field3Low;
        const int h = k == 0 ? e.Field1High : k == 1 ? e.Field2High : e.Field3High;
        if (l >= 0 && (k == 2 || e.Value == -1)) {
            low = l;
            high = h;
        }
    }
    if (low < 0) return;

    std::uint64_t value = 0;
    try {
        value = static_cast<std::uint64_t>(HexToValue(code));
    } catch (const ConversionError&) {
        EditChange();
        refuse("The option's code '" + code + "' is not a hexadecimal number; the coding stays as it was.");
    }
    const std::string bits = Edit3->text();
    // field 1 of a view narrower than a byte holds its own value; every other
    // field holds its value with the bits in place, as the list shows it
    const bool ownValue = k == 0 && bits.size() < 8;
    // Field bits 2-5 in a narrow view become 0-3, so code 0A fits and 10 does not. In a full byte
    // the same field value is written as code 28.
    const int lowest = ownValue ? 0 : low;
    const int highest = ownValue ? std::min(high - low, 6) : std::min(high, k == 0 ? 31 : 7);
    const std::uint64_t mask = maskOf(lowest, highest);
    if (value & ~mask) {
        EditChange();
        refuse("The option's code " + code + " does not fit " + rangeText(low, high) + "; the coding stays as it was.");
    }
    WriteSelectedBits(withBits(bits, value, lowest, highest));
}

void TFormZelmor::Exit1Click() { Close(); }

std::string TFormZelmor::HelpText() const {
    return "Zelmor edits the coding of a control module.\n\n"
           "Coding box: type hexadecimal byte pairs (long coding, up to 40 bytes) or a decimal short coding.\n"
           "  Shorthands: 12345+ short coding; 3039d hexadecimal to short coding; 255h decimal to long coding.\n"
           "Byte boxes: click to select a byte, type two hexadecimal digits and leave the box to apply them.\n"
           "Bit boxes: click a bit to switch it; drop-down lists and value boxes change whole fields.\n\n"
           "Keys: Page Up/Down previous/next byte; Enter applies the binary view; Insert copies the coding as\n"
           "binary lines; Up/Down move between controls; Ctrl+Up/Down font size; F1 help; Escape closes help,\n"
           "then the window. A changed coding is returned to the host when the window closes.";
}

void TFormZelmor::Help1Click() {
    RichEdit1->setText(HelpText());
    RichEdit1->setVisible(true);
    RichEditShown = true;
}

namespace {

void changeFonts(TFormZelmor& f, int delta) {
    // Only the window's size is tested against the limits. Every listed control moves by the same
    // delta, so size differences between them survive.
    const int next = f.fontSize() + delta;
    if (next < kSmallestFont || next > kLargestFont) return;
    // the window's font moves with the coding box, so the large-font reduction stays out of the way
    f.setFontSize(next);
    for (const auto& c : f.controls())
        if (c->kind() == Kind::EditBox || c->kind() == Kind::Label || c->kind() == Kind::ComboBox ||
            c->kind() == Kind::CheckBox || c->kind() == Kind::RichEdit)
            c->setFontSize(c->fontSize() + delta);
}

}  // namespace

void TFormZelmor::fontsizeUp() { changeFonts(*this, +1); }
void TFormZelmor::fontsizeDown() { changeFonts(*this, -1); }

void TFormZelmor::Copy1Click() {
    const std::string& shown = Edit2->text();
    // In short-coding mode the last character of the box is left off and the texts of the bits
    // follow on a new line.
    if (ShortCodingMode)
        platform_.setClipboard(shown.substr(0, shown.empty() ? 0 : shown.size() - 1) + "\r\n" + ShortBitTexts);
    else
        platform_.setClipboard(shown);
}

void TFormZelmor::Zelmor2Click() {
    // The version is the text from the fifth character up to the first space, or to the end
    // without one. A prefix shorter than four characters would make substr throw.
    std::string version = VersionPrefix.substr(4);
    version = version.substr(0, version.find(' '));
    platform_.showInformation("About Zelmor", "Zelmor coding editor\nVersion " + version);
}

void TFormZelmor::Backtostandard1Click() {
    if (InitialCoding.empty()) return;
    Edit2->setText(InitialCoding);
    Backtostandard1->setVisible(false);
}

void TFormZelmor::FormResize() {}
void TFormZelmor::FormMouseMove() {}

// The host asks the editor to finish by creating the stop file.
void TFormZelmor::Timer1Timer() {
    const auto stop = platform_.programDir() / "stop-rpk.txt";
    if (!IsRegularFile(stop)) return;
    // The file goes before the window closes, so that one request is not taken up again by a later
    // run.
    DeleteFileQuietly(stop);
    Close();
}

void TFormZelmor::Edit1Click() {}
void TFormZelmor::Edit3Click() {}

void TFormZelmor::Label21Click() {
    if (ShortCodingMode) Button2Click();
}

void TFormZelmor::Edit2Enter() {}
void TFormZelmor::Edit2Exit() {}

// Only a bit box the user enters may change the coding when clicked.
void TFormZelmor::CBEnter() { BitEntryMode = true; }

void TFormZelmor::Button3Click() {}
void TFormZelmor::LinkClick() {}

void TFormZelmor::Button2MouseMove() { Button2->setHint("Open a label file for this coding"); }
void TFormZelmor::CB0MouseMove() {
    for (int n = 0; n < 8; ++n) CB[n]->setHint(BitCaption[n]->text().empty() ? "Bit " + std::to_string(n) : BitCaption[n]->text());
}
void TFormZelmor::E_Byte0MouseMove() {
    for (int i = 0; i < 40; ++i)
        E_Byte[i]->setHint("Byte " + std::to_string(i) + ": click to select, type two hexadecimal digits to change");
}
void TFormZelmor::Edit1MouseMove() { Edit1->setHint("Field value with its bits in place; type a new value and press Enter"); }
void TFormZelmor::Edit2MouseMove() { Edit2->setHint("The coding: hexadecimal byte pairs or a decimal short coding"); }
void TFormZelmor::Edit3MouseMove() {
    Edit3->setHint("The selected byte or field in binary; type new digits and press Enter");
    Label38->setHint(OverrideNote);
}
void TFormZelmor::LResResult1MouseMove() { LResResult1->setHint("Factor times value"); }

}  // namespace zelmor
