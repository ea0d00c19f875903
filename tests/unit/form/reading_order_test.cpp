// The reading order the tab order follows: rows from the top, each from the
// left, a control joining the row its middle lies in.
#include "form/reading_order.h"

#include "form/window.h"
#include "form/headless_platform.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

struct Place {
    int left, top, height;
};

struct Case {
    const char* name;
    std::vector<Place> places;  // of controls 0, 1, ... in the order given
    std::string order;          // the controls sorted, by number
};

// Two traces: a control at top 15 with height 10 has its middle at 20, inside the first one's 10
// to 32, so it shares that row and its smaller left puts it in front. At top 30 with height 22 the
// middle is 41, below 32, and a new row starts.
const Case kCases[] = {
    {"rows_from_the_top", {{10, 50, 22}, {10, 10, 22}}, "10"},
    {"a_row_from_the_left", {{100, 10, 22}, {10, 10, 22}}, "10"},
    {"a_middle_within_the_first_joins_its_row", {{200, 10, 22}, {10, 15, 10}}, "10"},
    {"a_middle_below_the_first_starts_a_row", {{200, 10, 22}, {10, 30, 22}}, "01"},
    {"a_row_of_no_height_is_one_pixel_high", {{200, 10, 0}, {10, 10, 0}, {5, 11, 0}}, "102"},
    {"controls_on_one_spot_keep_their_order", {{10, 10, 22}, {10, 10, 22}, {10, 10, 22}}, "012"},
    {"rows_and_columns", {{300, 40, 22}, {10, 40, 22}, {300, 10, 22}, {10, 12, 16}}, "3210"},
};

class ReadingOrder : public ::testing::TestWithParam<Case> {};

TEST_P(ReadingOrder, SortsAsAReaderMeetsThem) {
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    std::vector<Control*> controls;
    // The byte boxes serve as plain controls; they enter the list by number, so ties show whether
    // the sort keeps the order given.
    for (std::size_t i = 0; i < GetParam().places.size(); ++i) {
        Control* c = form.E_Byte[i];
        c->setLeft(GetParam().places[i].left);
        c->setTop(GetParam().places[i].top);
        c->setHeight(GetParam().places[i].height);
        controls.push_back(c);
    }
    SortInReadingOrder(controls);
    std::string order;
    // Only the last digit of the name is read, so a case can tell ten controls apart at most.
    for (const Control* c : controls) order += std::to_string(c->name().back() - '0');
    EXPECT_EQ(order, GetParam().order);
}

// Case names become test names: unique, and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, ReadingOrder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmor
