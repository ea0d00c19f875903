/*
 * Drives a headless window through the overview's edits and checks what lands in the window. A
 * label file and a known coding are loaded first, then ofWindow lists the rows, and a row's index
 * goes to activate or setChecked. The outcome is read back from the window itself: the coding box,
 * the selected byte, the focused control. The coding and the labels have to be in place before the
 * rows are taken, because rows are looked up by the texts they show.
 */
#include "form/window.h"
#include "form/overview_edits.h"

#include "describe/companion_view.h"
#include "form/headless_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

using overview::Overview;

const std::string kSamples = std::string(ZELMOR_SOURCE_DIR) + "/samples/Labels/";
const std::string kUnit = kSamples + "PN12345-CONTROLLER-UNIT-A-6Byte.xpl";
const std::string kCoding = "031005210580";

// ---- edits go through the window's user events

class WindowEdits : public testing::Test {
  protected:
    // Declared before the form made with it, so it is destroyed after the form.
    HeadlessPlatform platform{"/dev/null/zelmor-overview-test"};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    void SetUp() override {
        form.start({});
        form.userPaste("Edit2", kCoding);
        // The answer has to wait in the queue before the click that asks for a file.
        platform.queueDialogAnswer(kUnit);
        form.userClick("Button2");
        ASSERT_TRUE(form.LabelFileFound);
    }
    // Index of the first row the filter hits; hit runs parallel to the rows. Without a hit the
    // test is marked failed but goes on with row 0.
    std::size_t rowOf(const Overview& ov, const std::string& query) {
        const overview::Filtered f = overview::filter(ov, query);
        for (std::size_t i = 0; i < f.hit.size(); ++i)
            if (f.hit[i]) return i;
        ADD_FAILURE() << "no row for " << query;
        return 0;
    }
};

TEST_F(WindowEdits, SearchThenActivateSelectsTheByteAndTheRowsControl) {
    const Overview ov = overview::ofWindow(form);
    overview::activate(form, ov, rowOf(ov, "Region Asia"));
    EXPECT_EQ(form.SelectedByte, 2);  // byte 1, counted from 1
    EXPECT_EQ(form.ComboBox3->itemIndex(), 1);
    EXPECT_EQ(form.focused(), form.ComboBox3);
    // Activating a row moves selection and focus only; the coding keeps its digits.
    EXPECT_EQ(form.CodingText, kCoding);
    overview::activate(form, ov, rowOf(ov, "Mirror fold"));
    EXPECT_EQ(form.SelectedByte, 1);
    EXPECT_EQ(form.focused(), form.CB[3]);
}

// Byte 1 goes from 10 to 20, the other five bytes keep their digits.
TEST_F(WindowEdits, ChoosingAnOptionWritesItsBitsOnly) {
    const Overview ov = overview::ofWindow(form);
    overview::setChecked(form, ov, rowOf(ov, "Region Asia"), true);
    EXPECT_EQ(form.Edit2->text(), "032005210580");
    EXPECT_EQ(overview::ofWindow(form).rows.size(), ov.rows.size());
}

// Byte 0 is 03, so the heater's bit 0 is already set: ticking it changes nothing, clearing it
// gives 02.
TEST_F(WindowEdits, ABitIsClickedOnlyWhenItDiffers) {
    Overview ov = overview::ofWindow(form);
    overview::setChecked(form, ov, rowOf(ov, "Heater on"), true);
    EXPECT_EQ(form.Edit2->text(), kCoding);
    overview::setChecked(form, ov, rowOf(ov, "Heater on"), false);
    EXPECT_EQ(form.Edit2->text(), "021005210580");
}

TEST_F(WindowEdits, DescribingLeavesTheWindowAlone) {
    form.userClick("E_Byte3");
    const std::string caption = form.Label35->text();
    const Overview ov = overview::ofWindow(form);
    EXPECT_FALSE(ov.rows.empty());
    EXPECT_EQ(form.SelectedByte, 4);
    EXPECT_EQ(form.Label35->text(), caption);
    EXPECT_TRUE(platform.takeMessages().empty());
}

TEST(ShortWindowEdits, TickingAnOptionEntersTheWholeCoding) {
    HeadlessPlatform platform{"/dev/null/zelmor-overview-test"};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    form.start({});
    form.userPaste("Edit2", "00017");
    ASSERT_TRUE(form.ShortCodingMode);
    platform.queueDialogAnswer(kSamples + "SHORT-CODING-OPTIONS.lbl");
    form.userClick("Button2");
    ASSERT_TRUE(form.ShortLabelsLoaded);
    Overview ov = overview::ofWindow(form);
    // The row count stands for "not found" and fails the check after the loop.
    std::size_t hitch = ov.rows.size();
    for (std::size_t i = 0; i < ov.rows.size(); ++i)
        if (ov.rows[i].label == "Trailer hitch") hitch = i;
    ASSERT_LT(hitch, ov.rows.size());
    // 17 + 4096 = 4113, written with the five digits the coding had.
    overview::setChecked(form, ov, hitch, true);
    EXPECT_EQ(form.Edit2->text(), "04113");
    EXPECT_TRUE(form.ShortCodingMode);
    EXPECT_TRUE(form.ShortLabelsLoaded);
    ov = overview::ofWindow(form);
    overview::setChecked(form, ov, 0, false);  // +1 Cruise control
    EXPECT_EQ(form.Edit2->text(), "04112");
}

}  // namespace
}  // namespace zelmor
