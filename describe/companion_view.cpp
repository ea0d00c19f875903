#include "describe/companion_view.h"

#include "form/headless_platform.h"
#include "form/texts.h"
#include "core/text.h"

#include <stdlib.h>

#include <algorithm>

namespace zelmor::companion {

namespace fs = std::filesystem;

// As the window shows label bytes: valid UTF-8 as it is, anything else as Windows-1252.
std::string utf8(const std::string& bytes) {
    return LabelBytesToUtf8(bytes);
}

std::string quoted(const std::string& text) {
    return "\"" + utf8(text) + "\"";
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

namespace {

// The window's program directory: one that cannot exist (a path under a
// device file), so nothing the window reads, deletes or writes there touches
// anyone's files, and no temporary folder is needed.
const fs::path kNoDirectory = "/dev/null/zelmor-companion";

// A message box the window would have shown ends the command.
void failOnMessages(HeadlessPlatform& platform, const std::string& context) {
    const auto messages = platform.takeMessages();
    if (!messages.empty()) throw InputError(context + ": " + trimmed(messages.front()));
}

// "Bit 4-7" -> "4-7"
std::string rangeOf(const Label* caption) {
    const std::string& text = caption->text();
    return text.rfind("Bit ", 0) == 0 ? text.substr(4) : text;
}

// "4-7" -> 4, 7

}  // namespace

std::optional<std::pair<int, int>> bitRange(const std::string& range) {
    const auto dash = range.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(range.substr(0, dash)), std::stoi(range.substr(dash + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

// The digits of a field's bits in the binary view, whose last digit is bit 0.
std::string digitsOf(const std::string& binary, const std::string& range) {
    const auto bits = bitRange(range);
    std::string digits;
    for (int b = bits ? bits->second : -1; bits && b >= bits->first; --b)
        if (b >= 0 && static_cast<std::size_t>(b) < binary.size())
            digits += binary[binary.size() - 1 - static_cast<std::size_t>(b)];
    return digits;
}

std::string shownText(const std::string& stored) {
    return stored.size() > 2 ? stored.substr(2) : std::string();
}

}  // namespace

ByteView readByteView(const TFormZelmor& form, int i) {
    ByteView view;
    view.byte = i;
    view.binary = form.Edit3->text();
    const std::string caption = form.Label35->text();
    const std::string prefix = texts::SelectedBytePrefix;
    view.span = caption.rfind(prefix, 0) == 0 ? caption.substr(prefix.size()) : caption;
    view.hex = form.E_Byte[static_cast<std::size_t>(i)]->text();
    if (form.MultiByteField && !view.binary.empty() && form.SelectedHex.size() > 1)
        view.hex = form.SelectedHex.substr(1);

    const ByteLabelRecord& record = form.ByteLabels[static_cast<std::size_t>(i)];
    view.note = shownText(record.Text[kByteNoteSlot]);
    const FieldEntry& slot8 = record.Entry[8];
    const FieldEntry& slot10 = record.Entry[10];
    // the numeric views keep their last values when hidden, and they show one only for these slots
    const bool view1 = form.Edit7->visible() && !record.Text[8].empty() && slot8.Value >= 0;
    const bool view2 = form.Edit5->visible() && !record.Text[10].empty() && slot10.Value >= 0;

    for (int b = 0; b < 8; ++b) {
        const CheckBox* box = form.CB[static_cast<std::size_t>(b)];
        const Label* label = form.BitCaption[static_cast<std::size_t>(b)];
        view.checked[static_cast<std::size_t>(b)] = box->checked();
        if (b == 0 && !view.note.empty()) {
            // the note takes the place of bit 0's text
            if (box->visible()) view.bits.push_back({0, "", colors::Black});
            continue;
        }
        if (box->visible() || label->fontColor() == colors::OverrideRed) {
            view.bits.push_back({b, label->text(), label->fontColor()});
        } else if (!label->text().empty()) {
            const bool numberName = (b == 0 && view1 && label->text() == record.Text[8]) ||
                                    (b == 2 && view2 && label->text() == record.Text[10]);
            if (!numberName) view.rows.emplace_back(b, label->text());
        }
    }

    const ComboBox* combos[3] = {form.ComboBox1, form.ComboBox2, form.ComboBox3};
    const Label* ranges[3] = {form._resolutionbyte1, form._resolutionbyte2, form.Label30};
    for (int k = 0; k < 3; ++k) {
        const ComboBox* combo = combos[k];
        if (combo->count() == 0) continue;
        OptionView option{k + 1, rangeOf(ranges[k]), {}, combo->itemIndex(), ""};
        const auto& codes = form.OptionCodes[static_cast<std::size_t>(k)];
        for (int n = 0; n < combo->count(); ++n) {
            const std::string& item = combo->items()[static_cast<std::size_t>(n)];
            const std::string code =
                static_cast<std::size_t>(n) < codes.size() ? codes[static_cast<std::size_t>(n)] : "";
            option.items.emplace_back(code, item.size() > code.size() ? item.substr(code.size() + 1) : std::string());
        }
        option.digits = digitsOf(view.binary, option.bits);
        view.options.push_back(std::move(option));
    }
    if (view1)
        view.numbers.push_back({1, rangeOf(form._resolutionbyte1), record.Text[8], form.Edit7->text(),
                                form.Edit1->text(), trimmed(form.LResResult1->text())});
    if (view2)
        view.numbers.push_back({2, rangeOf(form._resolutionbyte2), record.Text[10], form.Edit5->text(),
                                form.Edit6->text(), trimmed(form.LResResult2->text())});
    if (form.Label38->visible()) view.overrideNote = form.OverrideNote;
    return view;
}

// Starts the window without a host, types the coding, opens the label file
// by hand (in short-coding mode that reads a short-coding list) and selects
// every byte in turn.
CodingView showInWindow(const std::string& coding, const fs::path& labels) {
    if (coding.empty()) throw InputError("the coding is empty");
    HeadlessPlatform platform(kNoDirectory);
    TFormZelmor form(platform);
    form.start({});
    failOnMessages(platform, "start");

    const std::string context = "coding " + coding;
    form.userPaste("Edit2", coding);
    failOnMessages(platform, context);
    const std::string status = form.StatusBar1->panelText(0);
    if (status == texts::InvalidShortCoding || status == texts::ShortCodingOutOfRange)
        throw InputError(context + ": " + status);
    if (!form.ShortCodingMode) {
        if (form.ByteCount == 0)
            throw InputError(context +
                             ": neither hexadecimal byte pairs nor a short coding (3, 5, 7 or 9 decimal digits, "
                             "or digits after a leading +)");
        if (form.CodingText.size() % 2 != 0) throw InputError(context + ": an odd number of hexadecimal digits");
        if (form.CodingText.size() > 80) throw InputError(context + ": more than 40 bytes");
    }

    const std::string labelContext = labels.string() + (form.ShortCodingMode ? " (read as a short-coding list)" : "");
    platform.queueDialogAnswer(fs::absolute(labels).string());
    form.userClick("Button2");
    failOnMessages(platform, labelContext);
    if (form.ShortCodingMode && form.StatusBar1->panelText(0).rfind(texts::ShortListLineWithoutPlus, 0) == 0)
        throw InputError(labelContext + ": " + trimmed(form.StatusBar1->panelText(0)));

    CodingView view;
    view.coding = form.CodingText;
    view.isShort = form.ShortCodingMode;
    if (view.isShort) {
        for (int i = 0; i < 24; ++i) view.binary += form.E_Byte[static_cast<std::size_t>(i)]->text();
        // line k shows the k-th set bit counted from the lowest
        std::size_t line = 0;
        for (int bit = 0; bit < 24 && view.binary.size() == 24; ++bit) {
            if (view.binary[static_cast<std::size_t>(23 - bit)] != '1') continue;
            const Label* shown = line < form.L_SCode.size() ? form.L_SCode[line] : nullptr;
            view.setBits.push_back({bit, shown && shown->visible() ? shown->text() : std::string()});
            ++line;
        }
        return view;
    }
    for (int i = 0; i < form.ByteCount; ++i) {
        form.userClick("E_Byte" + std::to_string(i));
        failOnMessages(platform, context + ", byte " + std::to_string(i));
        view.bytes.push_back(readByteView(form, i));
    }
    return view;
}

std::string onOff(bool set) {
    return set ? "on" : "off";
}

}  // namespace zelmor::companion
