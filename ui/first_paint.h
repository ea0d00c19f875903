#pragma once
// The start-up benchmark times a start to the first painted window: with
// ZELMOR_EXIT_AFTER_FIRST_PAINT set in the environment the program ends
// (exit status 0) as soon as its window has been painted and shown once.
class QWidget;

namespace zelmor::ui {

// Ends the program (status 0) once `window` has been painted and handed to
// the screen; the benchmark's bare window ends the same way.
void exitAfterFirstPaint(const QWidget* window);
// As above, only when the environment asks for it.
void exitAfterFirstPaintIfAsked(const QWidget* window);

}  // namespace zelmor::ui
