#pragma once
// The connection to the display, set up before the application is made.

namespace zelmor::ui {

// On an X server the window's repaints go over the connection itself rather
// than through shared memory: with shared memory Qt waits for the server to
// be done with the last picture before it paints again (a round trip before
// every repaint), which costs more than sending the few rectangles a user's
// action repaints. A choice made in the environment (QT_XCB_NO_MITSHM) stays.
void setUpDisplayConnection();

}  // namespace zelmor::ui
