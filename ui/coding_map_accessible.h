#pragma once
// The coding map as a screen reader sees it: a list of bytes, each with its
// eight bits as checks ("Bit 3 of byte 0 Mirror fold", checked when set),
// the one the keyboard is on reported as the focus.
class QAccessibleInterface;
class QObject;
#include <QString>

namespace zelmor::ui {

// The factory Qt asks for a map's interface; installed once.
void installCodingMapAccessible();

class CodingMap;

// Held while the map takes new bytes: a screen reader on the cell under the
// keyboard hears the bit switched or the cell's name changed, and no more.
class CodingMapCursor {
  public:
    explicit CodingMapCursor(CodingMap* map);
    ~CodingMapCursor();
    CodingMapCursor(const CodingMapCursor&) = delete;
    CodingMapCursor& operator=(const CodingMapCursor&) = delete;

  private:
    QAccessibleInterface* cursorCell() const;

    CodingMap* map_;
    QString name_;
    bool checked_ = false;
    bool known_ = false;
};

}  // namespace zelmor::ui
