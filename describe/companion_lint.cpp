#include "describe/companion_view.h"

#include "core/field_math.h"
#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/long_coding_reader.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>

namespace zelmor::companion {

namespace fs = std::filesystem;

namespace {

using TablePtr = std::unique_ptr<ByteLabelTable>;

TablePtr emptyTable() {
    auto table = std::make_unique<ByteLabelTable>();
    ClearByteLabels(*table);
    return table;
}

bool sameEntry(const FieldEntry& a, const FieldEntry& b) {
    return a.Field1Low == b.Field1Low && a.Field1High == b.Field1High && a.Field2Low == b.Field2Low &&
           a.Field2High == b.Field2High && a.Value == b.Value && a.Field3Low == b.Field3Low &&
           a.Field3High == b.Field3High && a.OverrideBit == b.OverrideBit;
}

bool sameSlot(const ByteLabelRecord& a, const ByteLabelRecord& b, std::size_t slot) {
    return a.Text[slot] == b.Text[slot] && sameEntry(a.Entry[slot], b.Entry[slot]);
}

bool stores(ReaderEvent e) {
    return e == ReaderEvent::BitLine || e == ReaderEvent::ByteLine || e == ReaderEvent::FieldLine;
}

constexpr std::uint8_t eventBit(ReaderEvent e) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(e));
}

// What one reader variant made of the file, line by line.
struct VariantRead {
    explicit VariantRead(const char* variantName) : name(variantName) {}
    const char* name;
    TablePtr table = emptyTable();
    // The events of each line, a bit each, by line number: one byte a line
    // keeps a file of a million lines cheap to lint.
    std::vector<std::uint8_t> events;
    int firstLine = 0;  // the first line with an event; 0: none
    int stored = 0;     // the lines that stored something
    std::optional<LabelReadError> failure;
    bool textsShortened = false;
    int end = 0;                                                 // the line in hand when the section ended
    std::array<std::array<int, kSlots>, kByteRecords> writer{};  // the line that last changed a slot
};

// Watches the reader: which line each event belongs to, and which slots the
// line changed.
class Recorder : public ReaderTrace {
  public:
    explicit Recorder(VariantRead& read) : read_(read), shadow_(emptyTable()) {}

    void slotStored(int byte, int slot) override { written_ = {byte, slot}; }

    void lineSeen(int lineNumber, ReaderEvent event) override {
        if (event == ReaderEvent::SectionEnd) {
            read_.end = lineNumber;
            return;
        }
        if (lineNumber < 1) return;
        const auto at = static_cast<std::size_t>(lineNumber);
        if (read_.events.size() <= at) read_.events.resize(at + 1, 0);
        std::uint8_t& seen = read_.events[at];
        if (read_.firstLine == 0) read_.firstLine = lineNumber;
        const std::uint8_t storing =
            eventBit(ReaderEvent::BitLine) | eventBit(ReaderEvent::ByteLine) | eventBit(ReaderEvent::FieldLine);
        if (stores(event) && !(seen & storing)) ++read_.stored;
        seen |= eventBit(event);
        // only the slot the line wrote can have changed: a look at every slot
        // for every line made a file of a million lines take many seconds
        if (stores(event) && written_)
            noteWrite(lineNumber, static_cast<std::size_t>(written_->first),
                      static_cast<std::size_t>(written_->second));
        written_.reset();
    }

    // After a failure, whatever the failing line stored before it failed.
    void noteWrites(int lineNumber) {
        for (std::size_t byte = 0; byte < kByteRecords; ++byte)
            for (std::size_t slot = 0; slot < kSlots; ++slot) noteWrite(lineNumber, byte, slot);
    }

  private:
    void noteWrite(int lineNumber, std::size_t byte, std::size_t slot) {
        if (sameSlot((*read_.table)[byte], (*shadow_)[byte], slot)) return;
        read_.writer[byte][slot] = lineNumber;
        (*shadow_)[byte].Text[slot] = (*read_.table)[byte].Text[slot];
        (*shadow_)[byte].Entry[slot] = (*read_.table)[byte].Entry[slot];
    }

    std::optional<std::pair<int, int>> written_;
    VariantRead& read_;
    TablePtr shadow_;
};

void readVariant(LineSource source, ReaderVariant variant, VariantRead& read) {
    Recorder recorder(read);
    try {
        ReadLongCodingSection(source, *read.table, variant, &recorder, &read.textsShortened);
    } catch (const LabelReadError& e) {
        read.failure = e;
        // what the failing line stored before the number that failed
        recorder.noteWrites(e.lineNumber);
    }
}

// What a variant did with one line, in words; empty when it did not read the
// line or only searched it for the section.
std::string_view lineStatus(const VariantRead& read, int n, std::string_view text) {
    if (read.failure && n == read.failure->lineNumber) return "fails";
    if (read.failure && n > read.failure->lineNumber) return "";
    const std::uint8_t seen = n >= 1 && static_cast<std::size_t>(n) < read.events.size()
                                  ? read.events[static_cast<std::size_t>(n)]
                                  : std::uint8_t{0};
    if (seen != 0) {
        if (seen & eventBit(ReaderEvent::FieldLine)) return "field line";
        if (seen & eventBit(ReaderEvent::ByteLine)) return "byte line";
        if (seen & eventBit(ReaderEvent::BitLine)) return "bit line";
        if (seen & eventBit(ReaderEvent::PassedOver)) return "passed over";
        // by hand, lines after a comment are passed over like comments
        if (seen & eventBit(ReaderEvent::Comment)) return text.substr(0, 1) == ";" ? "comment" : "passed over";
        return "";
    }
    if (read.firstLine == 0 || read.failure) return "";
    if (n == read.end) {
        if (text.find("LC,") != std::string_view::npos) return "not stored: the section ends at this line";
        if (!text.empty() && text[0] != ';') return "ends the section";
        return "";
    }
    if (n > read.end && text.find_first_not_of(' ') != std::string_view::npos) return "after the end of the section";
    return "";
}

std::string summary(const VariantRead& read) {
    std::string count = std::to_string(read.stored) + " stored";
    // as the window says it in its status bar
    if (read.textsShortened)
        count += ", label texts longer than " + std::to_string(kMaxLabelTextBytes) + " bytes shortened";
    if (read.failure) return "fails at line " + std::to_string(read.failure->lineNumber) + ", " + count + " before";
    if (read.firstLine == 0) return "no long-coding section, the search stopped at line " + std::to_string(read.end);
    return "section lines " + std::to_string(read.firstLine) + "-" + std::to_string(read.end) + ", " + count;
}

std::string slotText(const ByteLabelRecord& record, std::size_t slot) {
    const FieldEntry& e = record.Entry[slot];
    std::string s = record.Text[slot].empty() ? "" : quoted(record.Text[slot]);
    auto add = [&s](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    auto pair = [&](int which, int low, int high) {
        if (low != -1 || high != -1) add("field " + std::to_string(which) + " bits " + BitRangeText(low, high));
    };
    pair(1, e.Field1Low, e.Field1High);
    pair(2, e.Field2Low, e.Field2High);
    pair(3, e.Field3Low, e.Field3High);
    if (e.Value != -1) add("value " + std::to_string(e.Value));
    if (e.OverrideBit != -1) add("override bit " + std::to_string(e.OverrideBit));
    return s.empty() ? "-" : s;
}

}  // namespace

int lint(const fs::path& path, std::ostream& out) {
    const LineSource file = [&] {
        try {
            return LineSource::fromFile(path);
        } catch (const std::exception& e) {
            throw InputError(e.what());
        }
    }();
    VariantRead startup{"start-up"};
    VariantRead byHand{"by hand"};
    readVariant(file, ReaderVariant::Startup, startup);
    readVariant(file, ReaderVariant::ByHand, byHand);

    // findings by line; one line's findings keep their order
    std::multimap<int, std::string> findings;
    const std::string afterEnd = "after the end of the section";
    const std::string outside = "outside the section";
    // the lines as the readers count them
    LineSource source = file;
    for (int n = 1; !source.eof(); ++n) {
        const std::string_view text = source.readLineView();
        const std::string s(lineStatus(startup, n, text));
        const std::string h(lineStatus(byHand, n, text));
        auto failed = [n](const VariantRead& read) { return read.failure && read.failure->lineNumber == n; };
        auto failure = [](const LabelReadError& e) {
            return std::string(e.what()) + "; line in hand \" Line: " + utf8(e.lineInHand) + "\"";
        };
        if (failed(startup) && failed(byHand) && failure(*startup.failure) == failure(*byHand.failure)) {
            findings.emplace(n, "fails (start-up, by hand): " + failure(*startup.failure));
        } else {
            for (const VariantRead* read : {&startup, &byHand})
                if (failed(*read))
                    findings.emplace(n, std::string("fails (") + read->name + "): " + failure(*read->failure));
        }
        if (s == h) {
            if (s == "passed over" || s.rfind("not stored", 0) == 0 || s == "ends the section" || s == afterEnd)
                findings.emplace(n, s + " (start-up, by hand)");
        } else if ((s.empty() || s == afterEnd) && (h.empty() || h == afterEnd)) {
            // not a different reading: one variant never came this far
            findings.emplace(n, afterEnd + (s.empty() ? " (by hand)" : " (start-up)"));
        } else if (s != "fails" || h != "fails") {
            findings.emplace(n, "read differently: start-up " + (s.empty() ? outside : s) + ", by hand " +
                                    (h.empty() ? outside : h));
        }
    }
    for (std::size_t byte = 0; byte < kByteRecords; ++byte)
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (sameSlot((*startup.table)[byte], (*byHand.table)[byte], slot)) continue;
            const int a = startup.writer[byte][slot];
            const int b = byHand.writer[byte][slot];
            const int at = a == 0 ? b : b == 0 ? a : std::min(a, b);
            findings.emplace(at, "byte " + std::to_string(byte) + " slot " + std::to_string(slot) +
                                     " differs: start-up " + slotText((*startup.table)[byte], slot) + ", by hand " +
                                     slotText((*byHand.table)[byte], slot));
        }

    for (const auto& [n, finding] : findings) out << "line " << n << ": " << finding << "\n";
    if (findings.empty()) out << "no findings\n";
    for (const VariantRead* read : {&startup, &byHand}) out << read->name << ": " << summary(*read) << "\n";
    return startup.failure || byHand.failure ? 1 : 0;
}

}  // namespace zelmor::companion
