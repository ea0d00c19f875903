#include "describe/description.h"

#include "form/headless_platform.h"
#include "form/texts.h"
#include "core/binary.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// The window's program directory: one that cannot exist (a path under a
// device file), so nothing the window reads, deletes or writes there touches
// anyone's files, and no temporary folder is needed.
const fs::path kNoDirectory = "/dev/null/zelmor-companion";

std::string trimmedMessage(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A message box the window would have shown ends the description.
void failOnMessages(HeadlessPlatform& platform, const std::string& context) {
    const auto messages = platform.takeMessages();
    if (!messages.empty()) throw DescriptionError(context + ": " + trimmedMessage(messages.front()));
}

std::string rangeText(int low, int high) {
    return low < 0 && high < 0 ? std::string() : BitRangeText(low, high);
}

std::string optionOutcome(const std::vector<OptionDescription>& options, int chosen, const std::string& digits) {
    return chosen >= 0 && static_cast<std::size_t>(chosen) < options.size()
               ? options[static_cast<std::size_t>(chosen)].code
               : "no option for bits " + digits;
}

}  // namespace

std::string FieldDescription::bitsText() const {
    return rangeText(low, high);
}

std::string NumberDescription::bitsText() const {
    return rangeText(low, high);
}

bool ByteDescription::unlabelled() const {
    const bool anyBit = std::any_of(bits.begin(), bits.end(), [](const BitDescription& b) { return b.shown; });
    return note.empty() && !anyBit && rows.empty() && fields.empty() && numbers.empty() && !overrideNote;
}

ByteDescription DescribeShownByte(const TFormZelmor& form) {
    using BitText = TFormZelmor::FieldRecord::BitText;
    const auto& shown = form.Recorded;
    ByteDescription d;
    d.byte = std::max<int>(shown.byte, 1) - 1;
    d.span = shown.span;
    d.hex = shown.hex;
    d.binary = shown.binary;
    d.receivedHex = d.hex;

    const ByteLabelRecord& record = form.ByteLabels[static_cast<std::size_t>(std::min(d.byte, kByteRecords - 1))];
    const std::string& note = record.Text[kByteNoteSlot];
    d.note = note.size() > 2 ? note.substr(2) : std::string();

    for (std::size_t b = 0; b < 8; ++b) {
        const auto& bit = shown.bits[b];
        BitDescription& out = d.bits[b];
        out.bit = static_cast<int>(b);
        out.set = out.receivedSet = bit.set;
        if (b == 0 && !d.note.empty()) {
            // the note takes the place of bit 0's text
            out.shown = bit.box;
            continue;
        }
        const bool override = bit.color == colors::OverrideRed;
        if (bit.box || override) {
            out.shown = true;
            out.label = bit.text;
            out.color = bit.color;
            out.override = override;
        } else if (!bit.text.empty()) {
            // the name of a numeric view stands beside its row as the view's own
            const bool numberName = bit.from == BitText::FieldName &&
                                    ((b == 0 && shown.numbers[0].shown) || (b == 2 && shown.numbers[1].shown));
            if (!numberName) d.rows.push_back({static_cast<int>(b), bit.text});
        }
    }

    for (std::size_t k = 0; k < 3; ++k) {
        const auto& codes = form.OptionCodes[k];
        if (codes.empty()) continue;
        FieldDescription field;
        field.list = static_cast<int>(k) + 1;
        field.low = shown.ranges[k].low;
        field.high = shown.ranges[k].high;
        field.bytes = shown.span;
        field.value = shown.listValues[k];
        field.digits = field.receivedDigits = FieldDigits(d.binary, field.low, field.high);
        for (std::size_t n = 0; n < codes.size(); ++n)
            field.options.push_back({codes[n], n < shown.optionTexts[k].size() ? shown.optionTexts[k][n] : "",
                                     static_cast<int>(n) == shown.chosen[k], static_cast<int>(n) == shown.chosen[k]});
        field.chosen = field.receivedChosen = shown.chosen[k];
        d.fields.push_back(std::move(field));
    }
    for (std::size_t v = 0; v < 2; ++v) {
        const auto& number = shown.numbers[v];
        if (!number.shown) continue;
        NumberDescription n;
        n.view = static_cast<int>(v) + 1;
        n.low = shown.ranges[v].low;
        n.high = shown.ranges[v].high;
        n.name = number.name;
        n.factor = number.factor;
        n.value = n.receivedValue = number.value;
        d.numbers.push_back(std::move(n));
    }
    if (shown.overrideNoteShown) d.overrideNote = form.OverrideNote;
    return d;
}

CodingDescription DescribeCoding(const std::string& coding, const fs::path& labels) {
    if (coding.empty()) throw DescriptionError("the coding is empty");
    HeadlessPlatform platform(kNoDirectory);
    TFormZelmor form(platform);
    form.start({});
    failOnMessages(platform, "start");

    const std::string context = "coding " + coding;
    form.userPaste("Edit2", coding);
    failOnMessages(platform, context);
    const std::string status = form.StatusBar1->panelText(0);
    if (status == texts::InvalidShortCoding || status == texts::ShortCodingOutOfRange)
        throw DescriptionError(context + ": " + status);
    if (!form.ShortCodingMode) {
        if (form.ByteCount == 0)
            throw DescriptionError(context +
                                   ": neither hexadecimal byte pairs nor a short coding (3, 5, 7 or 9 decimal "
                                   "digits, or digits after a leading +)");
        if (form.CodingText.size() % 2 != 0) throw DescriptionError(context + ": an odd number of hexadecimal digits");
        if (form.CodingText.size() > 80) throw DescriptionError(context + ": more than 40 bytes");
    }

    const std::string labelContext = labels.string() + (form.ShortCodingMode ? " (read as a short-coding list)" : "");
    platform.queueDialogAnswer(fs::absolute(labels).string());
    form.userClick("Button2");
    failOnMessages(platform, labelContext);
    if (form.ShortCodingMode && form.StatusBar1->panelText(0).rfind(texts::ShortListLineWithoutPlus, 0) == 0)
        throw DescriptionError(labelContext + ": " + trimmedMessage(form.StatusBar1->panelText(0)));

    CodingDescription description;
    description.coding = form.CodingText;
    description.isShort = form.ShortCodingMode;
    if (description.isShort) {
        for (int i = 0; i < 24; ++i) description.binary += form.E_Byte[static_cast<std::size_t>(i)]->text();
        // line k holds the label line of the k-th set bit counted from the lowest
        std::size_t line = 0;
        for (int bit = 0; bit < 24 && description.binary.size() == 24; ++bit) {
            if (description.binary[static_cast<std::size_t>(23 - bit)] != '1') continue;
            const Label* shown = line < form.L_SCode.size() ? form.L_SCode[line] : nullptr;
            description.setBits.push_back({bit, shown && shown->visible() ? shown->text() : std::string()});
            ++line;
        }
        return description;
    }
    for (int i = 0; i < form.ByteCount; ++i) {
        form.userClick("E_Byte" + std::to_string(i));
        failOnMessages(platform, context + ", byte " + std::to_string(i));
        description.bytes.push_back(DescribeShownByte(form));
    }
    return description;
}

void MarkByteChanges(ByteDescription& now, const ByteDescription& was) {
    now.receivedHex = was.hex;
    now.changed = UpperAscii(now.hex) != UpperAscii(was.hex);
    for (std::size_t b = 0; b < 8; ++b) {
        now.bits[b].receivedSet = was.bits[b].set;
        now.bits[b].changed = now.bits[b].set != was.bits[b].set;
    }
    for (FieldDescription& field : now.fields)
        for (const FieldDescription& before : was.fields) {
            if (field.list != before.list) continue;
            field.receivedDigits = before.digits;
            field.receivedChosen = before.chosen;
            for (std::size_t n = 0; n < field.options.size(); ++n)
                field.options[n].receivedChosen = static_cast<int>(n) == before.chosen;
            field.changed = optionOutcome(field.options, field.chosen, field.digits) !=
                            optionOutcome(before.options, before.chosen, before.digits);
        }
    for (NumberDescription& number : now.numbers)
        for (const NumberDescription& before : was.numbers) {
            if (number.view != before.view) continue;
            number.receivedValue = before.value;
            number.changed = number.value != before.value;
        }
    now.changed =
        now.changed || std::any_of(now.bits.begin(), now.bits.end(), [](const BitDescription& b) { return b.changed; });
}

void MarkChanges(CodingDescription& current, const CodingDescription& received) {
    current.received = received.coding;
    const std::size_t shorter = std::min(current.bytes.size(), received.bytes.size());
    for (std::size_t i = 0; i < shorter; ++i) MarkByteChanges(current.bytes[i], received.bytes[i]);
}

}  // namespace zelmor
