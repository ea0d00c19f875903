#pragma once
// The coding map as a screen reader sees it: a list of bytes, each with its
// eight bits as checks ("Bit 3 Mirror fold", checked when set), the one the
// keyboard is on reported as the focus.
class QAccessibleInterface;
class QObject;
class QString;

namespace zelmor::ui {

// The factory Qt asks for a map's interface; installed once.
void installCodingMapAccessible();

}  // namespace zelmor::ui
