// The long-coding reader on arbitrary label file bytes, both variants. Besides
// not crashing, the table it leaves must hold only what the lines said, where
// the line kinds put it.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "fuzz_support.h"
#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/long_coding_reader.h"

using namespace zelmor;

namespace {

// Longer inputs only slow the search down; the reader's loops do not change.
constexpr std::size_t kMaxInput = 16 * 1024;

// The physical lines the reader stored a field entry from.
class FieldLines : public ReaderTrace {
  public:
    void lineSeen(int lineNumber, ReaderEvent event) override {
        if (event == ReaderEvent::FieldLine) numbers.insert(lineNumber);
        if (event == ReaderEvent::FieldLine) ++count;
    }
    std::set<int> numbers;
    int count = 0;
};

std::vector<std::string> linesOf(const std::string& bytes) {
    LineSource source(bytes);
    std::vector<std::string> lines;
    while (!source.eof()) lines.push_back(source.readLine());
    return lines;
}

// The low eight bits agree whatever the width the reader used; a failed
// conversion (thrown far too often here to pay for it) adds nothing.
void addNumber(std::set<int>& values, const std::string& text) {
    constexpr std::int64_t kNone = INT64_MIN + 7;
    const std::int64_t value = StrToInt64Def(text, kNone);
    if (value != kNone) values.insert(static_cast<std::int8_t>(value & 0xFF));
}

std::string afterComma(const std::string& s) {
    const auto comma = s.find(',');
    return comma == std::string::npos ? s : s.substr(comma + 1);
}

// Every number a field line can give an entry: its bits (single characters or
// the parts around "~"), and the number of a numeric line. An override block
// may hand a line's own remainder over as a new line, so each six-character
// step into the line is a possible start.
std::set<int> numbersOfFieldLines(const std::vector<std::string>& lines, const std::set<int>& fieldLines) {
    std::set<int> values{-1};
    for (int n : fieldLines) {
        if (n < 1 || n > static_cast<int>(lines.size())) continue;
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        for (std::size_t start = 6; start < line.size(); start += 6) {
            const std::string rest = line.substr(start);
            addNumber(values, rest.substr(0, 1));
            if (rest.size() >= 3) addNumber(values, rest.substr(2, 1));
            const auto tilde = rest.find('~');
            const auto comma = rest.find(',');
            addNumber(values, rest.substr(0, tilde));
            if (tilde != std::string::npos) addNumber(values, rest.substr(tilde + 1, comma - tilde - 1));
            const std::string afterFirst = afterComma(rest);
            addNumber(values, afterFirst.substr(0, afterFirst.find(',')));
        }
    }
    return values;
}

bool unset(const FieldEntry& e) {
    return e.Field1Low == -1 && e.Field1High == -1 && e.Field2Low == -1 && e.Field2High == -1 && e.Value == -1 &&
           e.Field3Low == -1 && e.Field3High == -1 && e.OverrideBit == -1;
}

std::string where(const char* variant, int byte, int slot) {
    return std::string(variant) + " byte " + std::to_string(byte) + " slot " + std::to_string(slot);
}

void checkTable(const ByteLabelTable& table, const std::string& bytes, const std::vector<std::string>& lines,
                const FieldLines& trace, const char* variant) {
    const std::set<int> allowed = numbersOfFieldLines(lines, trace.numbers);
    for (int byte = 0; byte < kByteRecords; ++byte) {
        const ByteLabelRecord& record = table[static_cast<std::size_t>(byte)];
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::string& text = record.Text[static_cast<std::size_t>(slot)];
            const FieldEntry& e = record.Entry[static_cast<std::size_t>(slot)];
            if (text.empty() && unset(e)) continue;
            const std::string at = where(variant, byte, slot);
            FUZZ_CHECK(text.find_first_of("\r\n\x1A") == std::string::npos,
                       at + " text holds a line end: " + fuzz::shown(text));
            if (!text.empty())
                FUZZ_CHECK(bytes.find(text) != std::string::npos, at + " text not from the file: " + fuzz::shown(text));
            if (slot < kFirstFieldSlot) {
                FUZZ_CHECK(unset(e), at + ": a field entry below slot 8");
                if (!text.empty())
                    FUZZ_CHECK(text[0] == static_cast<char>('0' + slot),
                               at + " bit text without its digit: " + fuzz::shown(text));
                continue;
            }
            // slot 30 is the byte note and also the 23rd field entry
            if (slot == kByteNoteSlot && !text.empty() && text[0] != 'X')
                FUZZ_CHECK(trace.count >= kByteNoteSlot - kFirstFieldSlot + 1,
                           at + " holds neither a byte note nor a field text: " + fuzz::shown(text));
            for (int member : {e.Field1Low, e.Field1High, e.Field2Low, e.Field2High, e.Value, e.Field3Low, e.Field3High,
                               e.OverrideBit})
                FUZZ_CHECK(allowed.count(member),
                           at + " holds " + std::to_string(member) + ", which no field line wrote");
            FUZZ_CHECK(e.OverrideBit >= -1 && e.OverrideBit <= 9,
                       at + " override bit " + std::to_string(e.OverrideBit));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = linesOf(bytes);
    static auto table = std::make_unique<ByteLabelTable>();
    for (ReaderVariant variant : {ReaderVariant::Startup, ReaderVariant::ByHand}) {
        const char* name = variant == ReaderVariant::Startup ? "start-up" : "by hand";
        ClearByteLabels(*table);
        LineSource source(bytes);
        FieldLines trace;
        try {
            ReadLongCodingSection(source, *table, variant, &trace);
        } catch (const LabelReadError& e) {
            FUZZ_CHECK(e.what()[0] == '\'', e.what());
            FUZZ_CHECK(e.lineNumber >= 1 && e.lineNumber <= static_cast<int>(lines.size()),
                       std::string(name) + " failure names line " + std::to_string(e.lineNumber));
            // a numeric line places its bits and text before its number fails
            trace.numbers.insert(e.lineNumber);
            ++trace.count;
        }
        checkTable(*table, bytes, lines, trace, name);
    }
    return 0;
}
