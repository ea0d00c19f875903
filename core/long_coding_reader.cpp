#include "core/long_coding_reader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/numbers.h"
#include "core/text.h"

namespace zelmor {

LabelReadError::LabelReadError(const std::string& message, std::string lineInHand, int lineNumber)
    : std::runtime_error(message), lineInHand(std::move(lineInHand)), lineNumber(lineNumber) {}

namespace {

// What taking a line leaves for the section loop: read the next line, look at
// the line the block handed over, or stop.
enum class Next { ReadNext, HandOver, EndSection };

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}
// A field is a few characters: a plain look at each beats a library search.
std::size_t placeIn(std::string_view field, char c) {
    for (std::size_t i = 0; i < field.size(); ++i)
        if (field[i] == c) return i;
    return std::string_view::npos;
}
bool beginsWith(std::string_view text, char c) {
    return !text.empty() && text.front() == c;
}

// Nearly every line of the section begins with "LC,": look there first.
bool holdsLC(std::string_view line) {
    return (line.size() >= 3 && line[0] == 'L' && line[1] == 'C' && line[2] == ',') || contains(line, "LC,");
}

// Positions count from 1; a short line gives as many characters as it has.
std::string_view chars(std::string_view text, std::size_t from, std::size_t count) {
    return from - 1 < text.size() ? text.substr(from - 1, count) : std::string_view();
}

std::string_view byteDigits(std::string_view line) {
    return chars(line, 4, 2);
}

// "LC,05," is not checked, only cut off.
std::string_view remainderOf(std::string_view line) {
    return line.size() > 6 ? line.substr(6) : std::string_view();
}

// The block a field opens: "~" wherever it stands, else "-", else "=";
// 0 for none. One look at each character of the field.
char separatorOf(std::string_view field) {
    bool dash = false;
    bool equals = false;
    for (char c : field) {
        if (c == '~') return '~';
        dash = dash || c == '-';
        equals = equals || c == '=';
    }
    return dash ? '-' : equals ? '=' : 0;
}

std::int8_t low8(int value) {
    return static_cast<std::int8_t>(value & 0xFF);
}

class SectionReader {
  public:
    SectionReader(LineSource& file, ByteLabelTable& table, ReaderVariant variant, ReaderTrace* trace)
        : file_(file), table_(table), byHand_(variant == ReaderVariant::ByHand), trace_(trace) {}

    void run();
    bool shortened() const { return shortened_; }

  private:
    Next take();
    void storeBitOrByte(std::string_view rest);
    Next optionOrNumericBlock(char separator);
    Next overrideBlock();
    ByteLabelRecord* recordForSlot();
    void place(ByteLabelRecord& record, int low, int high);
    int number(std::string_view text, std::string_view inHand) const;
    int convert(std::string_view text, std::string_view inHand) const;
    void stored(int byte, int slot) const {
        if (trace_) trace_->slotStored(byte, slot);
    }
    void report(ReaderEvent event) const {
        if (trace_) trace_->lineSeen(file_.lineNumber(), event);
    }

    LineSource& file_;
    ByteLabelTable& table_;
    const bool byHand_;
    ReaderTrace* trace_;
    bool shortened_ = false;
    std::string_view kept(std::string_view text) { return BoundedLabelText(text, shortened_); }

    // Views into the file's bytes, which stay put while the section is read:
    // only the texts stored in the table are copied.
    std::string_view line_;      // the line in hand
    std::string_view rest_;      // what is left of it after "LC,nn,"
    std::size_t comma_ = 0;      // rest_'s first comma, npos for none: found once a line
    // rest_ and its first comma from the line in hand
    void cut() {
        rest_ = remainderOf(line_);
        comma_ = rest_.find(',');
    }
    // Up to and including rest_'s first comma; empty when there is none.
    std::string_view field() const {
        return comma_ == std::string_view::npos ? std::string_view() : rest_.substr(0, comma_ + 1);
    }
    std::string_view byteText_;  // characters 4-5 of the line taken
    int byteNumber_ = 0;
    std::uint8_t slot_ = 0;                      // next entry slot; wraps like the 8-bit counter it is
    std::optional<std::string_view> blockByte_;  // byte text of the field block read last
};

void SectionReader::run() {
    if (!byHand_) file_.readLineView();
    do {
        line_ = file_.readLineView();
    } while (!holdsLC(line_) && !(byHand_ && contains(line_, "SC,")) && !file_.onlyBlanksRemain());

    while (!line_.empty() && (holdsLC(line_) || beginsWith(line_, ';'))) {
        if (beginsWith(line_, 'L')) {
            if (file_.blankAhead()) break;
            const Next next = take();
            if (next == Next::EndSection) break;
            if (next == Next::ReadNext) line_ = file_.readLineView();
        } else {
            // a comment, or "LC," further in; by hand anything up to the next
            // line that begins with "L" or "S" is passed over as well
            do {
                report(ReaderEvent::Comment);
                line_ = file_.readLineView();
            } while (byHand_ && !beginsWith(line_, 'L') && !beginsWith(line_, 'S') && !file_.blankAhead());
        }
        if (file_.blankAhead()) break;
    }
    report(ReaderEvent::SectionEnd);
}

Next SectionReader::take() {
    byteText_ = byteDigits(line_);
    cut();
    byteNumber_ = number(byteText_, rest_);

    const char separator = separatorOf(field());
    if (separator == 0) {
        storeBitOrByte(rest_);
        return Next::ReadNext;
    }
    if (!blockByte_ || *blockByte_ != byteText_) slot_ = kFirstFieldSlot;
    blockByte_ = byteText_;
    return separator == '=' ? overrideBlock() : optionOrNumericBlock(separator);
}

// a line looks like this: LC,05,3,Heated seats   or   LC,05,X,Equipment
void SectionReader::storeBitOrByte(std::string_view rest) {
    const bool inTable = byteNumber_ >= 0 && byteNumber_ < kByteRecords;
    const char kind = rest.empty() ? '\0' : rest.front();
    if (inTable && kind >= '0' && kind <= '7') {
        table_[byteNumber_].Text[kind - '0'] = kept(rest);
        stored(byteNumber_, kind - '0');
        report(ReaderEvent::BitLine);
    } else if (inTable && kind == 'X') {
        table_[byteNumber_].Text[kByteNoteSlot] = kept(rest);
        stored(byteNumber_, kByteNoteSlot);
        report(ReaderEvent::ByteLine);
    } else {
        report(ReaderEvent::PassedOver);
    }
}

// The file format itself has no check for a field line beyond byte 40 or a
// 54th entry of one byte; such lines are passed over so no other byte changes.
ByteLabelRecord* SectionReader::recordForSlot() {
    if (byteNumber_ < 0 || byteNumber_ >= kByteRecords) return nullptr;
    if (slot_ < kFirstFieldSlot || slot_ >= kSlots) return nullptr;
    return &table_[byteNumber_];
}

// A byte's entries stay in the first pair while the low bit does not grow; each
// step up opens the next pair, and an entry never goes back to an earlier one.
void SectionReader::place(ByteLabelRecord& record, int low, int high) {
    int pair = 1;
    if (slot_ > kFirstFieldSlot) {
        const FieldEntry& previous = record.Entry[slot_ - 1];
        const int lowBit = number(rest_.substr(0, 1), rest_);
        if (previous.Field1Low >= lowBit)
            pair = 1;
        else if (previous.Field2Low == -1 && previous.Field3Low == -1)
            pair = 2;
        else if (previous.Field2Low < lowBit || previous.Field3Low == lowBit)
            pair = 3;
        else
            pair = 2;
    }
    FieldEntry& entry = record.Entry[slot_];
    switch (pair) {
        case 1:
            entry.Field1Low = low8(low);
            entry.Field1High = low8(high);
            break;
        case 2:
            entry.Field2Low = low8(low);
            entry.Field2High = low8(high);
            break;
        default:
            entry.Field3Low = low8(low);
            entry.Field3High = low8(high);
            break;
    }
}

Next SectionReader::optionOrNumericBlock(char separator) {
    for (;;) {
        ByteLabelRecord* record = recordForSlot();
        const std::string_view rest = rest_;
        if (separator == '~') {
            // a line looks like this: LC,05,4~7,2,Mode B
            // the field up to the first comma holds the tilde, or the block would have ended
            const auto tilde = placeIn(field(), '~');
            const auto comma = comma_;
            const int low = number(rest.substr(0, tilde), rest);
            const int high = number(rest.substr(tilde + 1, comma - tilde - 1), rest);
            if (record) {
                place(*record, low, high);
                record->Text[slot_] = kept(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
            }
        } else {
            // a line looks like this: LC,05,0-3,25,Delay in ms
            const int low = number(rest.substr(0, 1), rest);
            const int high = number(rest.size() >= 3 ? rest.substr(2, 1) : std::string_view(), rest);
            if (record) place(*record, low, high);
            const std::string_view afterBits = comma_ == std::string_view::npos ? rest : rest.substr(comma_ + 1);
            const auto comma = afterBits.find(',');
            const std::string_view value =
                comma == std::string_view::npos ? std::string_view() : afterBits.substr(0, comma);
            const std::string_view text = comma == std::string_view::npos ? afterBits : afterBits.substr(comma + 1);
            if (record) record->Text[slot_] = kept(text);
            const int factor = number(value, text);
            if (record) record->Entry[slot_].Value = low8(factor);
        }
        if (record) stored(byteNumber_, slot_);
        report(record ? ReaderEvent::FieldLine : ReaderEvent::PassedOver);

        line_ = file_.readLineView();
        // by hand, a numeric block also takes its last line before an empty one
        const bool lastLineDropped = !(byHand_ && separator == '-');
        if (lastLineDropped && file_.blankAhead()) return Next::EndSection;
        while (beginsWith(line_, ';')) {
            report(ReaderEvent::Comment);
            line_ = file_.readLineView();
            if (file_.blankAhead()) break;
        }
        ++slot_;
        // the next line of the block, its usual case, has the separator in its
        // first field: then the line holds it, with no search of the whole line
        cut();
        const bool inField = placeIn(field(), separator) != std::string_view::npos;
        if (!inField && !contains(line_, separator)) return Next::HandOver;
        if (byteDigits(line_) != byteText_) {
            blockByte_ = byteDigits(line_);
            slot_ = kFirstFieldSlot;
            return Next::HandOver;
        }
        if (!holdsLC(line_)) {
            report(ReaderEvent::PassedOver);
            return Next::ReadNext;
        }
        if (!inField || beginsWith(rest_, ';')) return Next::HandOver;
    }
}

Next SectionReader::overrideBlock() {
    bool byteChanged = false;
    for (;;) {
        // a line looks like this: LC,05,3=1,Label of bit 3 when ...
        // (what stands between "=" and the comma is not read)
        ByteLabelRecord* record = recordForSlot();
        const int bit = number(rest_.substr(0, 1), rest_);
        if (record) {
            record->Entry[slot_].OverrideBit = low8(bit);
            record->Text[slot_] = kept(comma_ == std::string_view::npos ? rest_ : rest_.substr(comma_ + 1));
        }
        if (record) stored(byteNumber_, slot_);
        report(record ? ReaderEvent::FieldLine : ReaderEvent::PassedOver);

        line_ = file_.readLineView();
        while (byHand_ && line_.size() <= 1 && !file_.blankAhead()) {
            report(ReaderEvent::PassedOver);
            line_ = file_.readLineView();
        }
        if (file_.blankAhead()) return Next::EndSection;
        ++slot_;
        if (line_.size() < 2) {
            blockByte_.reset();
            return Next::HandOver;
        }
        if (line_.size() < 8 || line_[7] != '=') return Next::HandOver;
        if (byteDigits(line_) != byteText_) {
            byteText_ = byteDigits(line_);
            byteNumber_ = number(byteText_, line_);
            blockByte_ = byteText_;
            slot_ = kFirstFieldSlot;
            byteChanged = true;
        }
        // A line with "=" in place that is no override line is skipped, unless
        // the byte changed within the block: then what is left of it is looked
        // at again.
        if (holdsLC(line_)) {
            cut();
            if (!beginsWith(rest_, ';') && contains(field(), '=')) continue;
            if (byteChanged) {
                line_ = rest_;
                return Next::HandOver;
            }
        } else if (byteChanged) {
            return Next::HandOver;
        }
        report(ReaderEvent::PassedOver);
        return Next::ReadNext;
    }
}

inline int SectionReader::number(std::string_view text, std::string_view inHand) const {
    // one or two plain digits, the usual case, need no general conversion
    if (!text.empty() && text.size() <= 2 && text[0] >= '0' && text[0] <= '9' &&
        (text.size() == 1 || (text[1] >= '0' && text[1] <= '9')))
        return text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return convert(text, inHand);
}

// Out of line, so the usual case above stays small enough to be inlined.
int SectionReader::convert(std::string_view text, std::string_view inHand) const {
    try {
        return DecimalToInt(text);
    } catch (const ConversionError& error) {
        throw LabelReadError(error.what(), std::string(inHand), file_.lineNumber());
    }
}

}  // namespace

void ReadLongCodingSection(LineSource& file, ByteLabelTable& table, ReaderVariant variant, ReaderTrace* trace,
                           bool* textsShortened) {
    SectionReader reader(file, table, variant, trace);
    try {
        reader.run();
    } catch (const LabelReadError&) {
        // what was stored before the failure stays shown, shortened or not
        if (textsShortened && reader.shortened()) *textsShortened = true;
        throw;
    }
    if (textsShortened && reader.shortened()) *textsShortened = true;
}

}  // namespace zelmor
