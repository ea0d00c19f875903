#pragma once
// Every window of the editor wholly on the usable area of its screen: the
// main window, the overview, the map, the review, the file and print dialogs
// and the message boxes, at any screen size and scale, with or without a
// window manager (which alone could move a window that runs off the screen).
// The main window's own fit to the model's size and place uses these
// (MainWindow::fitToScreen, main_window_fit.cpp).
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace zelmor::ui {

// The usable area of the screen the window is on (its centre), or of the
// primary screen; all of the screen without a window manager.
QRect usableArea(const QWidget* window);
// A screen's usable area in whole logical pixels that lie on it: at a
// fractional scale (1.5) Qt rounds 1024 device pixels up to 683 logical ones,
// and a window that wide would end half a pixel off the screen.
QRect usableArea(const QScreen* screen);

// The room a window manager's frame takes around a window: measured once a
// window has shown, until then taken from the editor's main window, or a
// usual frame when nothing has shown yet.
QSize frameAround(const QWidget* window);

// `outer` (frame included) placed on `area`: as near its own place as it can
// stand with all of it showing; no larger than the area.
QRect placedOn(const QRect& outer, const QRect& area);

// Makes the top-level window no larger than the usable area (a dialog whose
// layout asks for more is let shrink below it) and moves it wholly onto it.
void fitOnScreen(QWidget* window);

// From now on every window and dialog is fitted as it shows. A window that
// fits itself says so with the property "fitsItself".
void fitEveryWindow();

}  // namespace zelmor::ui
