/*
 * Each axis is clamped on its own; a second window takes the first of four neighbouring spots
 * lying wholly inside the area, or else its preferred spot clamped.
 */
#include "form/placement.h"

#include <algorithm>

namespace zelmor {

namespace {

constexpr int kGap = 8;  // between the two windows

int clampAxis(int wanted, int size, int areaStart, int areaSize) {
    // Must come before std::clamp, which needs low <= high: size 1200 on an area of 1080 starting
    // at 0 would give an upper bound of -120.
    if (size >= areaSize) return areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaSize - size);
}

bool fits(WindowPlace p, int w, int h, const ScreenArea& a) {
    return p.left >= a.left && p.top >= a.top && p.left + w <= a.left + a.width && p.top + h <= a.top + a.height;
}

}  // namespace

WindowPlace PlaceOnArea(WindowPlace wanted, int outerWidth, int outerHeight, const ScreenArea& area) {
    return {clampAxis(wanted.left, outerWidth, area.left, area.width),
            clampAxis(wanted.top, outerHeight, area.top, area.height)};
}

WindowPlace SecondWindowPlace(WindowPlace first, char tag, int outerWidth, int outerHeight, const ScreenArea& area) {
    const int dy = outerHeight + kGap;
    const int dx = outerWidth + kGap;
    const WindowPlace above{first.left, first.top - dy};
    const WindowPlace below{first.left, first.top + dy};
    const WindowPlace right{first.left + dx, first.top};
    const WindowPlace left{first.left - dx, first.top};
    // Any tag other than 'Y' tries above first.
    const WindowPlace order[] = {tag == 'Y' ? below : above, tag == 'Y' ? above : below, right, left};
    for (const WindowPlace& p : order)
        if (fits(p, outerWidth, outerHeight, area)) return p;
    // The clamped window may overlap the first: with height 400 and first.top 300, above is -108
    // and becomes 0 on an area starting at 0.
    return PlaceOnArea(order[0], outerWidth, outerHeight, area);
}

}  // namespace zelmor
