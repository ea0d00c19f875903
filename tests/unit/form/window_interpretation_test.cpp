// The window, --explain and the overview tell one story: for every byte of
// random codings against every sample label file (and for the set bits of
// random short codings against the sample short-coding list), what the
// window's controls show, what --explain prints and what the overview lists
// are the same.
// ZELMOR_TEST_SEED=N runs other codings; a failure names its seed.
#include "form/overview_edits.h"
#include "form/window.h"

#include "describe/companion_view.h"
#include "form/headless_platform.h"
#include "core/field_math.h"
#include "core/texts.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

namespace fs = std::filesystem;
using companion::bitHead;
using companion::fieldHead;
using companion::onOff;
using companion::quoted;

constexpr int kCodingsPerFile = 120;

// The extension is compared with its dot and in its exact case. Files come in the directory's own
// order, which the standard leaves open; the tests draw codings file by file from one generator,
// so which file meets which codings follows that order.
std::vector<fs::path> sampleFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZELMOR_SOURCE_DIR) / "samples" / "Labels"))
        // with its drive on Windows: the dialog's answer is taken from the program folder
        if (entry.path().extension() == extension) files.push_back(fs::absolute(entry.path()));
    return files;
}

// "Bit 4-7" -> low 4, high 7; "" -> none.
bool captionBits(const std::string& caption, int& low, int& high) {
    const std::string prefix = "Bit ";
    if (caption.rfind(prefix, 0) != 0) return false;
    const std::string range = caption.substr(prefix.size());
    // Without a dash, npos + 1 wraps to 0 and both ends read the same number: "Bit 3" gives low 3,
    // high 3.
    const auto dash = range.find('-');
    low = std::stoi(range.substr(0, dash));
    high = std::stoi(range.substr(dash + 1));
    return true;
}

// The caption's range as --explain writes it, or empty when the caption names no bits.
std::string captionRange(const std::string& caption) {
    int low = -1, high = -1;
    return captionBits(caption, low, high) ? BitRangeText(low, high) : std::string();
}

// Byte `byte` as the window's controls show it once its box is clicked, in
// the lines --explain prints for it.
std::string windowLines(const TFormZelmor& f, int byte) {
    std::ostringstream out;
    const bool multiByte = f.stateText("MultiByteField") == "true";
    const std::string selectedHex = f.stateText("SelectedHex").value_or("");
    // A field over several bytes shows the selected hex without its first character; otherwise the
    // byte's own box has the digits.
    const std::string hex = multiByte && !f.Edit3->text().empty() && selectedHex.size() > 1
                                ? selectedHex.substr(1)
                                : f.E_Byte[static_cast<std::size_t>(byte)]->text();
    out << "byte " << byte << ": " << hex << " " << f.Edit3->text();
    // What follows the prefix is the byte's number or a span; only a text other than the plain
    // number is printed as a span.
    const std::string span = f.Label35->text().substr(std::string(texts::SelectedBytePrefix).size());
    if (span != std::to_string(byte)) out << " (bytes " << span << ")";
    // Collected apart from the head line, which still needs "(no labels)" if nothing follows. The
    // order of the parts below matters, since the whole block is compared as one string.
    std::ostringstream lines;
    // the byte's note hides the binary view and takes bit 0's caption
    const bool note = !f.Edit3->visible();
    if (note && !f.Label11->text().empty()) lines << "  note: " << quoted(f.Label11->text()) << "\n";
    for (int b = 0; b < 8; ++b) {
        // Red marks an override, except on bit 0 while the note occupies its caption.
        const bool override = f.BitCaption[b]->fontColor() == colors::OverrideRed && !(b == 0 && note);
        // A bit without a visible check box still counts when it is overridden.
        if (!f.CB[b]->visible() && !override) continue;
        const std::string label = b == 0 && note ? std::string() : f.BitCaption[b]->text();
        lines << "  " << bitHead(b, label) << ": " << onOff(f.CB[b]->checked()) << (override ? " (override)" : "")
              << "\n";
    }
    if (f.Label38->visible()) lines << "  override note: " << quoted(f.OverrideNote) << "\n";
    // List k belongs to range caption k; the two arrays have to stay in step.
    const ComboBox* lists[] = {f.ComboBox1, f.ComboBox2, f.ComboBox3};
    const Label* ranges[] = {f._resolutionbyte1, f._resolutionbyte2, f.Label30};
    for (int k = 0; k < 3; ++k) {
        const ComboBox* list = lists[k];
        if (list->count() == 0) continue;
        lines << "  " << fieldHead(captionRange(ranges[k]->text()), "") << ": ";
        // An item is its value, a blank and its text: "01 Asia" splits into 01 and the quoted
        // Asia. Only the first blank separates, so the text may hold more.
        if (list->itemIndex() >= 0) {
            const std::string item = list->items()[static_cast<std::size_t>(list->itemIndex())];
            const auto blank = item.find(' ');
            lines << item.substr(0, blank) << " " << quoted(item.substr(blank + 1)) << "\n";
        } else {
            // No item selected means no option fits the byte, so the field's raw bits are cut from
            // the binary view instead.
            int low = -1, high = -1;
            captionBits(ranges[k]->text(), low, high);
            lines << "no option for bits " << FieldDigits(f.Edit3->text(), low, high) << "\n";
        }
    }
    // the numeric views, named beside bit rows 0 and 2
    struct View {
        const EditBox *value, *factor;
        const Label *result, *range, *name;
    };
    const View views[] = {{f.Edit1, f.Edit7, f.LResResult1, f._resolutionbyte1, f.Label11},
                          {f.Edit6, f.Edit5, f.LResResult2, f._resolutionbyte2, f.Label13}};
    for (const View& v : views) {
        if (!v.value->visible()) continue;
        lines << "  " << fieldHead(captionRange(v.range->text()), v.name->text()) << ": " << v.value->text() << " ("
              << v.factor->text() << " x " << v.value->text() << " =" << v.result->text() << ")\n";
    }
    // Captions left over: not beside a visible check box, not an override, and not the name of a
    // numeric view, as those have been printed above.
    for (int b = 0; b < 8; ++b) {
        const std::string& text = f.BitCaption[b]->text();
        const bool red = f.BitCaption[b]->fontColor() == colors::OverrideRed;
        const bool viewName = (b == 0 && f.Edit1->visible()) || (b == 2 && f.Edit6->visible());
        if (f.CB[b]->visible() || text.empty() || red || viewName) continue;
        lines << "  row " << b << ": " << quoted(text) << "\n";
    }
    if (lines.str().empty()) out << " (no labels)";
    out << "\n" << lines.str();
    return out.str();
}

// --explain's lines for each byte.
std::vector<std::string> explainBlocks(const std::string& coding, const fs::path& labels) {
    std::ostringstream text;
    companion::explainText(companion::describe(coding, labels), text);
    std::vector<std::string> blocks;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) {
        // Each line starting with "byte " opens a block, and anything before the first one is
        // dropped. Detail lines are indented, so they join the block already open.
        if (line.rfind("byte ", 0) == 0) blocks.emplace_back();
        if (!blocks.empty()) blocks.back() += line + "\n";
    }
    return blocks;
}

// The lines of --explain the overview has rows for: the note, the bits with
// a label or an override, the override note, the fields and numeric views.
std::string overviewKinds(const std::string& block) {
    std::istringstream in(block);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        // A bit line with neither a quoted label nor an override has no row in the overview.
        const bool unnamedBit = line.rfind("  bit ", 0) == 0 && line.find('"') == std::string::npos &&
                                line.find("(override)") == std::string::npos;
        if (line.rfind("byte ", 0) == 0 || line.rfind("  row ", 0) == 0 || unnamedBit) continue;
        kept += line + "\n";
    }
    return kept;
}

// The overview's rows of byte `byte`, in the same lines.
std::string overviewLines(const overview::Overview& ov, int byte) {
    using overview::RowKind;
    std::ostringstream out;
    for (const overview::Row& r : ov.rows) {
        // Rows of all bytes come in one list; only the asked one's are kept.
        if (r.byte != byte) continue;
        switch (r.kind) {
            case RowKind::Byte:
                // A byte's row always exists in its own right, but --explain has a line for it
                // only when there is a note.
                if (r.hasLabel()) out << "  note: " << quoted(r.label) << "\n";
                break;
            case RowKind::Bit:
                out << "  " << bitHead(r.bit, r.label) << ": " << r.current << (r.override ? " (override)" : "")
                    << "\n";
                break;
            case RowKind::Note:
                out << "  override note: " << quoted(r.label) << "\n";
                break;
            case RowKind::Field:
                out << "  " << fieldHead(r.bits, "") << ": " << r.current << "\n";
                break;
            case RowKind::Number:
                out << "  " << fieldHead(r.bits, r.label) << ": " << r.current << "\n";
                break;
            default:
                break;
        }
    }
    return out.str();
}

// Text that is no number gives seed 0, as strtoul does. Without the variable the seed is fixed,
// and mt19937 yields the same numbers for it with every standard library.
unsigned seedToUse() {
    const char* given = std::getenv("ZELMOR_TEST_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20270104u;
}

// One window per label file is kept through all its codings and clicks, so anything left over from
// the byte or coding before would show up as a difference.
TEST(WindowInterpretation, WindowExplainAndOverviewAgreeOnEveryByte) {
    const unsigned seed = seedToUse();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (run again with ZELMOR_TEST_SEED=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);
    // 22 characters: the letters appear in both cases, so the test also covers codings of mixed
    // case.
    static const char digits[] = "0123456789ABCDEFabcdef";
    const std::vector<fs::path> files = sampleFiles(".xpl");
    ASSERT_FALSE(files.empty());
    for (const fs::path& labels : files) {
        SCOPED_TRACE(labels.filename().string());
        // Directory, platform and form are destroyed in reverse order, so the form goes first and
        // the directory last.
        ScratchDir dir;
        HeadlessPlatform platform{dir.path()};
        std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
        TFormZelmor& form = *formOwner;
        // as a host starts it: the received coding is the one compared with
        form.start({"0A1B2C3D0580", "PN1", "UNIT"});
        platform.queueDialogAnswer(labels.string());
        form.userClick("Button2");
        // Messages from loading are discarded here, so the check after each click sees only that
        // click's own.
        platform.takeMessages();
        ASSERT_TRUE(form.LabelFileFound);
        for (int n = 0; n < kCodingsPerFile; ++n) {
            std::string coding;
            // An even count of 2 to 24 digits, that is 1 to 12 bytes: a remainder of 4 gives 2 * 5
            // = 10 digits.
            for (std::size_t i = 2 * (1 + random() % 12); i > 0; --i) coding += digits[random() % 22];
            SCOPED_TRACE("coding " + coding);
            form.userPaste("Edit2", coding);
            // The pasted text has to arrive unchanged, case included, or the two sides would
            // describe different codings.
            ASSERT_EQ(form.CodingText, coding);
            const std::vector<std::string> explained = explainBlocks(coding, labels);
            ASSERT_EQ(explained.size(), coding.size() / 2);
            for (int byte = 0; byte < static_cast<int>(explained.size()); ++byte) {
                // The detail controls show one byte at a time, so the click has to come before
                // windowLines reads them.
                form.userClick("E_Byte" + std::to_string(byte));
                ASSERT_EQ(platform.takeMessages(), std::vector<std::string>{});
                const std::string& explain = explained[static_cast<std::size_t>(byte)];
                ASSERT_EQ(windowLines(form, byte), explain) << "byte " << byte;
                // The overview has fewer kinds of lines, so --explain's block is reduced to those
                // before comparing.
                ASSERT_EQ(overviewLines(overview::ofWindow(form), byte), overviewKinds(explain)) << "byte " << byte;
            }
        }
    }
}

// The set bits of a short coding as the window lists them: the digit boxes
// give the bits, the lines beside them their texts, in the same order.
std::string windowShortLines(const TFormZelmor& f) {
    // Empty lines are skipped, so the n-th text left belongs to the n-th set bit, counted from bit
    // 0.
    std::vector<std::string> texts;
    for (const Label* line : f.L_SCode)
        if (!line->text().empty()) texts.push_back(line->text());
    std::ostringstream out;
    std::size_t n = 0;
    for (int bit = 0; bit < 24; ++bit) {
        // The boxes run from bit 23 down to bit 0: 17 sets bits 4 and 0, shown in boxes 19 and 23.
        if (f.E_Byte[static_cast<std::size_t>(23 - bit)]->text() != "1") continue;
        // With fewer texts than set bits the placeholder makes the comparison fail instead of
        // reading past the end.
        out << "  bit " << bit << ": " << (n < texts.size() ? texts[n] : std::string("(no line)")) << "\n";
        ++n;
    }
    if (n == 0) out << "  no bit set\n";
    return out.str();
}

std::string explainShortLines(const std::string& coding, const fs::path& labels) {
    std::ostringstream text;
    companion::explainText(companion::describe(coding, labels), text);
    const std::string all = text.str();
    // Drops the first line, the heading, and keeps the bit lines.
    return all.substr(all.find('\n') + 1);
}

std::string overviewShortLines(const overview::Overview& ov) {
    std::ostringstream out;
    std::size_t n = 0;
    for (const overview::Row& r : ov.rows) {
        // Rows of unset bits are passed over, as --explain lists set bits only.
        if (r.kind != overview::RowKind::ShortBit || !r.checked) continue;
        out << "  bit " << r.bit << ": " << r.bits << (r.label.empty() ? "" : " " + r.label) << "\n";
        ++n;
    }
    if (n == 0) out << "  no bit set\n";
    return out.str();
}

// Each coding is explained once, and both the window and the overview are held against that one
// text.
TEST(WindowInterpretation, WindowExplainAndOverviewAgreeOnShortCodings) {
    const unsigned seed = seedToUse();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (run again with ZELMOR_TEST_SEED=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);
    const std::vector<fs::path> files = sampleFiles(".lbl");
    ASSERT_FALSE(files.empty());
    for (const fs::path& labels : files) {
        SCOPED_TRACE(labels.filename().string());
        ScratchDir dir;
        HeadlessPlatform platform{dir.path()};
        std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
        TFormZelmor& form = *formOwner;
        // a host's short module: every text is a short coding
        form.start({"04512", "PN1", "UNIT"});
        platform.queueDialogAnswer(labels.string());
        form.userClick("Label21");
        platform.takeMessages();
        // Without the list loaded, the bits would have no texts to compare.
        ASSERT_TRUE(form.ShortLabelsLoaded);
        for (int n = 0; n < kCodingsPerFile; ++n) {
            // five or seven digits, leading zeros kept: a short coding by its text alone too
            const std::uint32_t value = static_cast<std::uint32_t>(random() % 10000000);
            std::string coding = std::to_string(value);
            // 17 becomes 00017 and 123456 becomes 0123456. The value stays below 10000000, so it
            // has seven digits at most, the subtraction cannot wrap, and it fits the 24 bits.
            coding.insert(0, (coding.size() <= 5 ? 5 : 7) - coding.size(), '0');
            SCOPED_TRACE("coding " + coding);
            form.userPaste("Edit2", coding);
            ASSERT_EQ(platform.takeMessages(), std::vector<std::string>{});
            // Checked for each coding, since the digit boxes stand for single bits only in this
            // mode.
            ASSERT_TRUE(form.ShortCodingMode);
            const std::string explain = explainShortLines(coding, labels);
            ASSERT_EQ(windowShortLines(form), explain);
            ASSERT_EQ(overviewShortLines(overview::ofWindow(form)), explain);
        }
    }
}

}  // namespace
}  // namespace zelmor
