// The overview kept from event to event shows, after every edit, exactly the
// overview built whole from the window; the rows it reports changed are the
// only ones that can differ from before.
#include "form/window.h"
#include "form/overview_edits.h"

#include "form/headless_platform.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

using overview::LiveOverview;
using overview::Overview;
using overview::Row;

// Fields whose view reads more than their own byte: bits 1-15 from the byte
// before (byte 7 reads bytes 6 and 7), 24 bits (byte 8 reads 8 to 10), a
// 16-bit field (byte 4 reads 4 and 5), next to bits, options and overrides.
const char* kLabels =
    "LC,00,0,Heater on\r\n"
    "LC,00,3,Mirror fold\r\n"
    "LC,00,7=1,Service mode[[Set by the workshop tool only]]\r\n"
    "LC,01,0~1,00,Language English\r\n"
    "LC,01,0~1,01,Language German\r\n"
    "LC,01,4~7,00,Region Europe\r\n"
    "LC,01,4~7,20,Region Asia\r\n"
    "LC,02,0-7,5,Idle speed offset (rpm)\r\n"
    "LC,03,0-1,1,Wiper delay step\r\n"
    "LC,03,4-7,10,Chime volume (percent)\r\n"
    "LC,04,0~15,0000,Calibration none\r\n"
    "LC,04,0~15,0580,Calibration set A\r\n"
    "LC,05,7,Calibration locked\r\n"
    "LC,07,1~15,0000,Window none\r\n"
    "LC,07,1~15,0102,Window one\r\n"
    "LC,08,0~23,000000,Wide none\r\n"
    "LC,08,0~23,0A0B0C,Wide set\r\n"
    "LC,09,2,Bit two of byte nine\r\n"
    "; end\r\n";

// Writes a row out as text, which serves both as the comparison and as the failure message. Two
// rows count as equal when these texts match, so a field added to Row goes unchecked until it is
// printed here too. The received value is printed even when the row says it has none, so it must
// agree as well.
std::string rowText(const Row& r) {
    std::ostringstream out;
    out << static_cast<int>(r.kind) << " byte " << r.byte << " bit " << r.bit << " field " << r.field << " option "
        << r.option << " parent " << r.parent << " bits " << r.bits << " " << r.low << "-" << r.high << " value "
        << int{r.value} << "/" << int{r.receivedValue} << (r.hasReceivedValue ? "" : " (none)") << " label '"
        << r.label << "' now '" << r.current << "' was '" << r.received << "'" << (r.changed ? " changed" : "")
        << (r.checkable ? " check" : "") << (r.checked ? " on" : "") << (r.receivedChecked ? " was-on" : "")
        << (r.override ? " override" : "");
    return out.str();
}

// The row counts are asserted before the loop so that the same index is valid in both lists. A
// failed ASSERT returns from this helper alone; the caller has to look for the fatal failure
// itself.
void expectSame(const Overview& live, const Overview& whole, const std::string& step) {
    EXPECT_EQ(live.noCoding, whole.noCoding) << step;
    EXPECT_EQ(live.isShort, whole.isShort) << step;
    EXPECT_EQ(live.hasReceived, whole.hasReceived) << step;
    EXPECT_EQ(live.coding, whole.coding) << step;
    EXPECT_EQ(live.received, whole.received) << step;
    ASSERT_EQ(live.rows.size(), whole.rows.size()) << step;
    for (std::size_t i = 0; i < live.rows.size(); ++i)
        ASSERT_EQ(rowText(live.rows[i]), rowText(whole.rows[i])) << step << ", row " << i;
}

// A started window with the label file open, and a source of random edits. The seed is fixed and
// the numbers are used through plain remainders, not through library distributions, whose results
// differ between implementations, so a failing step comes back at the same number on the next run.
class LiveOverviewTest : public testing::Test {
  protected:
    ScratchDir dir;
    // On a POSIX system nothing can exist beneath /dev/null, so the platform's own directory
    // offers no files. The label file is reached by its full path in the scratch directory.
    HeadlessPlatform platform{"/dev/null/zelmor-live-overview-test"};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    std::string labels;
    std::mt19937 random{20270104};

    void SetUp() override {
        labels = (dir.path() / "WINDOWS.xpl").string();
        // Binary mode keeps the CRLF line ends as written. The stream is a temporary, closed at
        // the end of the statement, so the file is complete before openLabels has it read.
        std::ofstream(labels, std::ios::binary) << kLabels;
        // as a host starts it: the received coding is the one compared with
        form.start({"0310052105800000000000", "PN1", "UNIT"});
        openLabels();
    }
    // The answer must be queued before the click, which is what asks for the file. Messages from
    // the opening are dropped.
    void openLabels() {
        platform.queueDialogAnswer(labels);
        form.userClick("Button2");
        platform.takeMessages();
        ASSERT_TRUE(form.LabelFileFound);
    }
    std::string randomCoding(std::size_t bytes) {
        static const char digits[] = "0123456789ABCDEFabcdef";
        std::string s;
        // 22 is the number of digits in both cases, without the string's closing zero, so
        // lower-case codings are tried too.
        for (std::size_t i = 0; i < 2 * bytes; ++i) s += digits[random() % 22];
        return s;
    }
    // a few digits of the coding now changed, the rest kept
    std::string someDigitsChanged() {
        std::string s = form.Edit2->text();
        if (s.empty()) return randomCoding(11);
        const std::string other = randomCoding(s.size());
        // One to three draws. A place may be drawn twice or get the digit it already had, so a
        // step can also change nothing.
        for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) {
            const std::size_t at = random() % s.size();
            s[at] = other[at];
        }
        return s;
    }
};

TEST_F(LiveOverviewTest, ShowsWhatTheWholeOverviewShowsAfterEveryEdit) {
    LiveOverview live;
    live.update(form);
    live.takeChanges();
    for (int step = 0; step < 400; ++step) {
        // A copy, because update changes the live overview in place and the old rows are needed
        // for the comparison below.
        const Overview before = live.overview();
        std::string what;
        // Cases 0 to 3 come up about once in ten steps each; the other six numbers change digits,
        // the edit a partial update has to get right.
        switch (random() % 10) {
            case 0:
                what = "a coding of another length";
                form.userPaste("Edit2", randomCoding(1 + random() % 14));
                break;
            case 1:
                what = "a text that is no coding";
                form.userPaste("Edit2", "03G0");
                break;
            case 2:
                what = "the label file opened again";
                openLabels();
                break;
            case 3:
                what = "a bit clicked";
                form.userClick("E_Byte" + std::to_string(random() % 6));
                if (form.CB[3]->visible()) form.userClick("CB3");
                break;
            default:
                what = "digits changed";
                form.userPaste("Edit2", someDigitsChanged());
                break;
        }
        const std::string where = "step " + std::to_string(step) + " (" + what + "): " + form.Edit2->text();
        const bool changed = live.update(form);
        expectSame(live.overview(), overview::ofWindow(form), where);
        if (testing::Test::HasFatalFailure()) return;
        const LiveOverview::Changes changes = live.takeChanges();
        // When everything is reported changed, the rows may differ in number, so there is nothing
        // to compare one by one.
        if (changes.whole) continue;
        // rows outside the reported ones are as before, and so is their number
        ASSERT_EQ(live.overview().rows.size(), before.rows.size()) << where;
        std::vector<bool> reported(before.rows.size(), false);
        // The ranges are half open: last is the first row no longer reported.
        for (const auto& [first, last] : changes.rows)
            for (std::size_t i = first; i < last; ++i) reported[i] = true;
        for (std::size_t i = 0; i < before.rows.size(); ++i) {
            if (reported[i]) continue;
            ASSERT_EQ(rowText(live.overview().rows[i]), rowText(before.rows[i])) << where << ", row " << i;
        }
        if (!changed) {
            EXPECT_TRUE(changes.rows.empty()) << where;
        }
    }
}

// Byte 6 goes from 00 to 01. Each range adds the byte of its first row, so 6 and 7 must come as
// two ranges in that order, and byte 8, whose field starts after the change, must not appear.
TEST_F(LiveOverviewTest, ADigitChangeReportsTheBytesThatReadIt) {
    form.userPaste("Edit2", "0310052105800000000000");
    LiveOverview live;
    live.update(form);
    live.takeChanges();
    // byte 6's digits are read by byte 6 and by byte 7's field from bit 1
    form.userPaste("Edit2", "0310052105800100000000");
    ASSERT_TRUE(live.update(form));
    const LiveOverview::Changes changes = live.takeChanges();
    ASSERT_FALSE(changes.whole);
    std::vector<int> bytes;
    for (const auto& [first, last] : changes.rows) bytes.push_back(live.overview().rows[first].byte);
    EXPECT_EQ(bytes, (std::vector<int>{6, 7}));
    // the same text again changes nothing
    EXPECT_FALSE(live.update(form));
    EXPECT_TRUE(live.takeChanges().rows.empty());
}

}  // namespace
}  // namespace zelmor
