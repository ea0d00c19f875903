#include "core/file_io.h"
#include "form/form_model.h"
#include "form/texts.h"
#include "core/binary.h"
#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace zelmor {

namespace {

// Font sizes the window's font may take by Ctrl+Up/Down. The rows of the form
// keep their places, so above 10 points the grown bit rows and byte boxes
// would run into the rows below them.
constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 10;
constexpr int kDesignFont = 9;
// Each point above the design size gives a text box two more pixels.
constexpr int kPixelsPerPoint = 2;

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

// Bits low..high of a binary digit text (bit 0 last) set to those of value.
std::string withBits(std::string bits, std::uint64_t value, int low, int high) {
    const int width = static_cast<int>(bits.size());
    for (int b = std::max(low, 0); b <= high && b < width; ++b)
        bits[static_cast<std::size_t>(width - 1 - b)] = ((value >> b) & 1) ? '1' : '0';
    return bits;
}

std::uint64_t maskOf(int low, int high) {
    std::uint64_t mask = 0;
    for (int b = std::max(low, 0); b <= high && b < 64; ++b) mask |= std::uint64_t{1} << b;
    return mask;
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
[[noreturn]] void refuseChoice(TFormZelmor& f, const std::string& why) {
    f.EditChange();
    refuse(why);
}

std::string rangeText(int low, int high) {
    return "bits " + std::to_string(low) + "-" + std::to_string(high);
}

// The selected byte box's digits as Enter puts them into the binary view.
std::optional<std::uint32_t> selectedBoxValue(const TFormZelmor& f) {
    const int s = f.SelectedByte;
    if (s < 1 || s > 40) return std::nullopt;
    const std::string& text = f.E_Byte[static_cast<std::size_t>(s - 1)]->text();
    if (text.empty() || text.size() > 2 || !onlyOf(text, "0123456789abcdefABCDEF")) return std::nullopt;
    return static_cast<std::uint32_t>(HexToValue(text));
}

// The digits the binary view shows, taken from the coding itself, so a write
// starts from the coding even when the view was typed over.
std::optional<std::string> shownBits(const TFormZelmor& f) {
    const auto& w = f.Shown;
    if (!w.valid || w.start + w.digits > f.CodingText.size()) return std::nullopt;
    const std::string all = WindowToBin(f.CodingText.substr(w.start, w.digits));
    if (w.digits == 2) return all;
    if (w.cutFrom >= all.size()) return std::string();
    const std::size_t width =
        static_cast<std::size_t>(std::max(f.ShownRecord().Entry[kFirstFieldSlot].Field1High + 1, 0));
    return all.substr(w.cutFrom, width);
}

}  // namespace

// The first numeric view shows its field with the bits in place (a field on
// bits 4-7 of 30 shows 48), so that is what it takes.
void TFormZelmor::Edit1Exit() {
    const FieldEntry& e = ShownRecord().Entry[kFirstFieldSlot];
    if (!Edit1->visible() || ShortCodingMode) return;
    // the view can outlive its field (a label file closed, or a numeric entry
    // the first view does not show): a value typed there has nowhere to go
    if (e.Value < 0) return refuseUnwritable(Edit1, ShownTexts.edit1, texts::NoNumericField);
    const auto bits = shownBits(*this);
    if (!bits) return refuseUnwritable(Edit1, ShownTexts.edit1, unreadableField(*this));
    if (bits->size() != 8) return refuseUnwritable(Edit1, ShownTexts.edit1, texts::ValueOfWideField);
    const std::uint64_t mask = maskOf(e.Field1Low, std::min<int>(e.Field1High, 7));
    const std::string shown = std::to_string(static_cast<std::uint64_t>(BinToInt(*bits)) & mask);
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
    WriteSelectedBits(withBits(*bits, value, e.Field1Low, e.Field1High));
}

// The second numeric view shows the field's own value (a field on bits 4-7 of
// 30 shows 3): the digits of bits high..low cut from the binary view.
void TFormZelmor::Edit6Exit() {
    const FieldEntry& e = ShownRecord().Entry[10];
    if (!Edit6->visible() || ShortCodingMode) return;
    if (e.Value < 0) return refuseUnwritable(Edit6, ShownTexts.edit6, texts::NoNumericField);
    const auto bits = shownBits(*this);
    if (!bits) return refuseUnwritable(Edit6, ShownTexts.edit6, unreadableField(*this));
    if (bits->size() != 8) return refuseUnwritable(Edit6, ShownTexts.edit6, texts::ValueOfWideField);
    const std::size_t start = static_cast<std::size_t>(std::max(8 - e.Field2High, 1) - 1);
    const int count = e.Field2High - e.Field2Low + 1;
    const std::size_t width =
        count > 0 && start < bits->size() ? std::min(static_cast<std::size_t>(count), bits->size() - start) : 0;
    const std::string shown = width ? std::to_string(BinToInt(bits->substr(start, width))) : "0";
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
    const std::uint64_t largest = maskOf(0, static_cast<int>(width) - 1);
    const std::uint64_t value = typed.size() > kLongestDecimal ? ~std::uint64_t{0} : std::stoull(typed);
    if (value > largest) {
        Edit6->setText(shown);
        refuse(TextForMessage(typed) + " is too large: " + rangeText(e.Field2Low, e.Field2High) + " hold 0 to " +
               std::to_string(largest) + ".");
    }
    std::string written = *bits;
    written.replace(start, width, ByteToBin(value).substr(8 - width));
    WriteSelectedBits(written);
}

// The binary view of the selected byte or field, typed over. Enter elsewhere
// puts the selected byte box's 8 digits here, also when the view shows a wider
// field; those write the byte.
void TFormZelmor::Edit3Exit() {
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
void TFormZelmor::ComboBox1Select(ComboBox* sender) {
    const int k = sender == ComboBox1 ? 0 : sender == ComboBox2 ? 1 : 2;
    const std::size_t field = static_cast<std::size_t>(k);
    const int index = sender->itemIndex();
    if (ShortCodingMode || index < 0 || index >= static_cast<int>(OptionCodes[field].size())) return;
    const std::string code = OptionCodes[field][static_cast<std::size_t>(index)];

    const ByteLabelRecord& record = ShownRecord();
    if (index >= static_cast<int>(OptionSlots[field].size())) return;
    const FieldEntry& e = record.Entry[static_cast<std::size_t>(OptionSlots[field][static_cast<std::size_t>(index)])];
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
    // field 1 of a view narrower than a byte holds its own value; every other
    // field holds its value with the bits in place, as the list shows it
    const bool ownValue = k == 0 && bits->size() < 8;
    const int lowest = ownValue ? 0 : low;
    const int highest =
        std::min({ownValue ? std::min(high - low, 6) : high, k == 0 ? 31 : 7, static_cast<int>(bits->size()) - 1});
    if (lowest < 0 || highest < lowest || (value & ~maskOf(lowest, highest))) {
        refuseChoice(*this, "The option's code " + TextForMessage(code) + " does not fit " + rangeText(low, high) +
                                "; the coding stays as it was.");
    }
    WriteSelectedBits(withBits(*bits, value, lowest, highest));
}

void TFormZelmor::Exit1Click() {
    Close();
}

std::string TFormZelmor::HelpText() const {
    return "Zelmor edits the coding of a control module.\n\n"
           "Coding box: type hexadecimal byte pairs (long coding, up to 40 bytes) or a decimal short coding.\n"
           "  Shorthands (when the host passed no coding): 12345+ or +1234 short coding;\n"
           "  3039d hexadecimal 3039 as decimal digits (012345); 255h decimal 255 as hexadecimal (FF).\n"
           "Byte boxes: click to select a byte, type two hexadecimal digits and leave the box to apply them.\n"
           "Bit boxes: click a bit to switch it. Binary view: type the digits of the byte or field, then Enter.\n"
           "Drop-down lists set whole fields; value boxes take a decimal value, then Enter.\n\n"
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

// The window's font moves with every view of the coding, Edit2 included, so
// the reduction that follows a difference between the two never starts here.
void changeFonts(TFormZelmor& f, int delta) {
    const int next = f.fontSize() + delta;
    if (next < kSmallestFont || next > kLargestFont) return;
    // text boxes grow with the font above the design size and shrink back to it
    const int larger = std::max(next, f.fontSize());
    const int grow = larger > kDesignFont ? delta * kPixelsPerPoint : 0;
    f.setFontSize(next);
    for (const auto& c : f.controls()) {
        const Kind kind = c->kind();
        if (kind != Kind::EditBox && kind != Kind::Label && kind != Kind::ComboBox && kind != Kind::CheckBox &&
            kind != Kind::RichEdit)
            continue;
        c->setFontSize(std::max(c->fontSize() + delta, 1));
        if (kind == Kind::EditBox || kind == Kind::ComboBox || kind == Kind::Label) c->setHeight(c->height() + grow);
    }
}

}  // namespace

void TFormZelmor::fontsizeUp() {
    changeFonts(*this, +1);
}
void TFormZelmor::fontsizeDown() {
    changeFonts(*this, -1);
}

// The clipboard text of a return, without returning anything to the host.
void TFormZelmor::Copy1Click() {
    platform_.setClipboard(ShortCodingMode ? ShortCodingClipboardText() : Edit2->text());
}

void TFormZelmor::Zelmor2Click() {
    // "Ver.1.0.6.24 - " gives 1.0.6.24
    std::string version = VersionPrefix.substr(VersionPrefix.find('.') + 1);
    version = version.substr(0, version.find(' '));
    platform_.showInformation(texts::AboutTitle, texts::AboutText + version);
}

void TFormZelmor::Backtostandard1Click() {
    if (InitialCoding.empty()) return;
    Edit2->setText(InitialCoding);
    Backtostandard1->setVisible(false);
    // the refresh says so when the coding differs, and nothing takes it back
    if (StatusBar1->panelText(0) == texts::CodingChanged) StatusBar1->setPanelText(0, texts::CodingRestored);
}

// From 959 pixels on the field lists follow the bit rows, below they sit on
// fixed rows: a resize across that width places the shown lists again. The
// bit rows keep what the refresh showed.
void TFormZelmor::FormResize() {
    if (StartupGuard || ShortCodingMode) return;
    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    for (int k = 0; k < 3; ++k) {
        if (!combos[k]->visible()) continue;
        bool rows[16];
        for (int n = 0; n < 8; ++n) {
            rows[n] = CB[n]->visible();
            rows[8 + n] = RowCaption[n]->visible();
        }
        ComboBoxOn(k + 1);
        for (int n = 0; n < 8; ++n) {
            CB[n]->setVisible(rows[n]);
            RowCaption[n]->setVisible(rows[8 + n]);
        }
    }
}

namespace {

// Hints are tooltips: set them all whenever the mouse moves over the window,
// so each shows what the views hold now.
void updateHints(TFormZelmor& f) {
    f.Button2->setHint("Open a label file for this coding by hand");
    for (int n = 0; n < 8; ++n) {
        const std::string& text = f.BitCaption[n]->text();
        f.CB[n]->setHint(text.empty() ? "Bit " + std::to_string(n) : text);
        f.BitCaption[n]->setHint(text);
    }
    const bool digitBoxes = f.ShortCodingMode && !f.HostMode;
    for (int i = 0; i < 40; ++i)
        f.E_Byte[i]->setHint(
            digitBoxes && i < 24
                ? "Bit " + std::to_string(23 - i) + " of the short coding: type 0 or 1 and leave the box"
                : "Byte " + std::to_string(i) +
                      ": click to select it; type two hexadecimal digits and leave the box to change it");
    f.Edit1->setHint("Field value with its bits in place: type a decimal number, then Enter");
    f.Edit6->setHint("The field's own value: type a decimal number, then Enter");
    f.Edit2->setHint("The coding: hexadecimal byte pairs, or a decimal short coding");
    f.Edit3->setHint("The selected byte or field in binary: type the digits, then Enter");
    f.Label38->setHint(f.OverrideNote);
    f.LResResult1->setHint("Factor times value");
    f.Label21->setHint("Open a short-coding list");
}

}  // namespace

void TFormZelmor::FormMouseMove() {
    updateHints(*this);
}

// The host asks the editor to finish by creating the stop file.
void TFormZelmor::Timer1Timer() {
    const auto stop = platform_.programDir() / "stop-rpk.txt";
    if (!IsRegularFile(stop)) return;
    DeleteFileQuietly(stop);
    Close();
}

// A click into a value box selects it whole, so a new value is typed over the old.
void TFormZelmor::Edit1Click() {
    Edit1->selectAll();
}
void TFormZelmor::Edit3Click() {
    Edit3->selectAll();
}

// Button2 opens a short-coding list too, but a host hides it.
void TFormZelmor::Label21Click() {
    if (ShortCodingMode) Button2Click();
}

void TFormZelmor::Edit2Enter() {
    Edit2->selectAll();
}
void TFormZelmor::Edit2Exit() {}

// Only a bit box the user enters may change the coding when clicked.
void TFormZelmor::CBEnter() {
    BitEntryMode = true;
}

void TFormZelmor::Button3Click() {}
void TFormZelmor::LinkClick() {}

void TFormZelmor::Button2MouseMove() {
    updateHints(*this);
}
void TFormZelmor::CB0MouseMove() {
    updateHints(*this);
}
void TFormZelmor::E_Byte0MouseMove() {
    updateHints(*this);
}
void TFormZelmor::Edit1MouseMove() {
    updateHints(*this);
}
void TFormZelmor::Edit2MouseMove() {
    updateHints(*this);
}
void TFormZelmor::Edit3MouseMove() {
    updateHints(*this);
}
void TFormZelmor::LResResult1MouseMove() {
    updateHints(*this);
}

}  // namespace zelmor
