#pragma once
// Where the window goes on the screen: pure arithmetic on rectangles, so that
// it can be checked for any screen without one.

namespace zelmor {

// An area of the desktop in pixels: the part of a screen that windows may use
// (without panels and docks).
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 1920;
    int height = 1080;
};

struct WindowPlace {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPlace&) const = default;
};

// The wanted place when the whole window fits there; otherwise moved the least
// way that puts all of it on the area. A window larger than the area starts at
// the area's top or left edge, so its title bar and menu stay reachable.
WindowPlace PlaceOnArea(WindowPlace wanted, int outerWidth, int outerHeight, const ScreenArea& area);

// The second window, tag 'X' (above the first) or 'Y' (below it): a whole
// window height away, so that neither covers the other. Where that side has
// no room it tries the other side, then beside the first; with no room
// anywhere it lands as near as the area allows.
WindowPlace SecondWindowPlace(WindowPlace first, char tag, int outerWidth, int outerHeight, const ScreenArea& area);

}  // namespace zelmor
