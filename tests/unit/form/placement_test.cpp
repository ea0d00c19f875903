/*
 * Checks two placement functions with tables of cases. PlaceOnArea moves a wanted position just
 * far enough for the window to lie on the screen area, and SecondWindowPlace finds a spot for a
 * second window beside a first one. Areas are given as left, top, width and height, and the
 * expected places follow from the 726 x 360 window size.
 */
#include "form/placement.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

// A 726 x 360 window (710 inside and its frame) on screens people use.
constexpr int W = 726;
constexpr int H = 360;

struct PlaceCase {
    std::string name;
    WindowPlace wanted;
    ScreenArea area;
    WindowPlace expected;
};

class PlaceOnAreaTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceOnAreaTable, WholeWindowOnTheArea) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceOnArea(c.wanted, W, H, c.area), c.expected);
}

// The furthest place is the area's far edge less the window: 1920 - 726 = 1194 and 1080 - 360 =
// 720. When the window is larger than the area, the area's own corner wins.
INSTANTIATE_TEST_SUITE_P(
    Placement, PlaceOnAreaTable,
    ::testing::Values(PlaceCase{"FitsAndIsKept", {200, 320}, {0, 0, 1920, 1080}, {200, 320}},
                      PlaceCase{"DefaultOn1024x600MovesUp", {200, 320}, {0, 0, 1024, 600}, {200, 240}},
                      PlaceCase{"NegativeMovesToTheEdge", {-1, -20}, {0, 0, 1024, 600}, {0, 0}},
                      PlaceCase{"PastTheRightEdge", {1900, 1050}, {0, 0, 1920, 1080}, {1194, 720}},
                      PlaceCase{"BelowAPanelAtTheTop", {200, 0}, {0, 32, 1920, 1048}, {200, 32}},
                      PlaceCase{"SecondScreenToTheRight", {2000, 100}, {1920, 0, 1280, 1024}, {2000, 100}},
                      PlaceCase{"LargerThanTheAreaStartsAtItsCorner", {100, 100}, {0, 0, 512, 300}, {0, 0}}),
    [](const auto& info) { return info.param.name; });

struct SecondCase {
    std::string name;
    WindowPlace first;
    char tag;
    ScreenArea area;
    WindowPlace expected;
};

class SecondWindowTable : public ::testing::TestWithParam<SecondCase> {};

TEST_P(SecondWindowTable, DoesNotCoverTheFirst) {
    const SecondCase& c = GetParam();
    const WindowPlace p = SecondWindowPlace(c.first, c.tag, W, H, c.area);
    EXPECT_EQ(p, c.expected);
    const bool apart = p.top >= c.first.top + H || p.top + H <= c.first.top || p.left >= c.first.left + W ||
                       p.left + W <= c.first.left;
    // Two windows need 1452 across or 720 down. In a smaller area an overlap is accepted and only
    // the expected place is checked.
    const bool roomForTwo = c.area.width >= 2 * W || c.area.height >= 2 * H;
    if (roomForTwo) {
        EXPECT_TRUE(apart);
    }
}

// Neighbours are 8 apart: 500 - 360 - 8 = 132 above, 100 + 360 + 8 = 468 below, 0 + 726 + 8 = 734
// beside. X tries above first, Y below. In the last case no side has room, so 368 is pulled back
// to 600 - 360 = 240.
INSTANTIATE_TEST_SUITE_P(
    Placement, SecondWindowTable,
    ::testing::Values(SecondCase{"XAbove", {200, 500}, 'X', {0, 0, 1920, 1080}, {200, 132}},
                      SecondCase{"YBelow", {200, 100}, 'Y', {0, 0, 1920, 1080}, {200, 468}},
                      SecondCase{"XWithoutRoomAboveGoesBelow", {200, 100}, 'X', {0, 0, 1920, 1080}, {200, 468}},
                      SecondCase{"YWithoutRoomBelowGoesAbove", {200, 700}, 'Y', {0, 0, 1920, 1080}, {200, 332}},
                      SecondCase{"NoRoomAboveOrBelowGoesBeside", {0, 100}, 'X', {0, 0, 1920, 600}, {734, 100}},
                      SecondCase{"NoRoomAnywhereStaysOnTheArea", {0, 0}, 'Y', {0, 0, 1024, 600}, {0, 240}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelmor
