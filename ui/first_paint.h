#pragma once
// The start-up benchmark times a start to the first painted window: with
// ZELMOR_EXIT_AFTER_FIRST_PAINT set in the environment the program ends
// (exit status 0) as soon as its window has been painted and shown once.
class QWidget;

namespace zelmor::ui {

// Does nothing unless the environment asks for it.
void exitAfterFirstPaintIfAsked(const QWidget* window);

}  // namespace zelmor::ui
