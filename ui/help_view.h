#pragma once
// The help text's widget (F1). It takes the keyboard while it shows, and it
// stands wholly within the part of the window that shows, however small the
// window or large its scale: its lines wrap at its visible width, so none is
// cut, and it scrolls by itself (Space, Shift+Space, Home, End).
#include <QRect>
#include <QSize>

class QTextBrowser;
class QWidget;

namespace zelmor::ui {

// The widget, in the client area that a scroll area shows.
QTextBrowser* makeHelpView(QWidget* client);
// The help at the model's place, made smaller where the scroll area's
// viewport is: `model` in the client's coordinates.
QRect helpRect(const QRect& model, const QSize& viewport);
// Places it as the model says, fitted to the viewport, and, while it shows,
// scrolls the client so that all of it is in view.
void placeHelpView(QWidget* help, const QRect& model);

}  // namespace zelmor::ui
