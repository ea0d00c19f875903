/*
 * Presents the coding map to assistive tools as a list of bytes, each with eight check boxes for
 * its bits. A factory, installed once, builds the list interface for a map, and that creates the
 * row and bit interfaces on demand and owns them. These keep only their position and read the map
 * afresh on each query, so new bytes need no copying. For changes under the keyboard cursor, a
 * CodingMapCursor is created before the change and destroyed after it; it compares the cell's
 * state and name and reports what differs.
 */
#include "ui/coding_map_accessible.h"

#include "ui/coding_map.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace zelmor::ui {

namespace {

QString hex(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString binary(int value) {
    return QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
}

class MapAccessible;

// A byte of the map (bit -1) or one of its bits.
class MapCell : public QAccessibleInterface {
  public:
    MapCell(CodingMap* map, MapAccessible* owner, int row, int bit) : map_(map), owner_(owner), row_(row), bit_(bit) {}

    // A cell can outlast its row when the map gets fewer bytes, and the map pointer clears itself
    // when the widget goes. Calls that read the byte check this first.
    bool isValid() const override { return map_ && row_ < static_cast<int>(map_->bytes().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return bit_ < 0 && isValid() ? 8 : 0; }
    // The inverse of child(): bit 7 is index 0 and bit 5 index 2. Anything but a bit of this same
    // row gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const MapCell*>(child);
        return cell && cell->row_ == row_ && bit_ < 0 && cell->bit_ >= 0 ? 7 - cell->bit_ : -1;
    }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // Bit 0 is the rightmost cell, so uniting it with the head spans the whole row.
        QRect r = bit_ < 0 ? map_->headRect(row_).united(map_->cellRect(row_, 0)) : map_->cellRect(row_, bit_);
        return QRect(map_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return bit_ < 0 ? QAccessible::ListItem : QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const overview::MapByte& m = byte();
        if (bit_ >= 0) {
            s.checkable = true;
            // For value 0xA0 and bit 5, the shift leaves 5, whose lowest bit is 1: checked.
            s.checked = (m.value >> bit_) & 1;
            s.focusable = true;
            // The widget holds the real keyboard focus; a cell only reports it when the map's
            // cursor stands on it.
            s.focused = map_->hasFocus() && map_->currentRow() == row_ && map_->currentBit() == bit_;
        } else {
            s.selectable = true;
            s.selected = m.byte == selectedByte();
        }
        return s;
    }

  private:
    // Requires isValid(). The reference points into the map's own vector, so it must not be kept
    // across a setBytes call.
    const overview::MapByte& byte() const { return map_->bytes()[static_cast<std::size_t>(row_)]; }
    int selectedByte() const;

    QPointer<CodingMap> map_;
    // A plain pointer suffices because the owner deletes its cells in its destructor.
    MapAccessible* owner_;
    int row_, bit_;
};

class MapAccessible : public QAccessibleWidget {
  public:
    explicit MapAccessible(CodingMap* map) : QAccessibleWidget(map, QAccessible::List) {}
    // Cells have no QObject whose end would remove them, so they are deleted here by id. An id of
    // 0 marks a slot that was never filled.
    ~MapAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    CodingMap* map() const { return static_cast<CodingMap*>(widget()); }
    int childCount() const override { return static_cast<int>(map()->bytes().size()); }
    QAccessibleInterface* child(int index) const override { return cell(index, -1); }
    // Comparing pointers works because cell() returns the same interface for a position each time.
    // The search creates any row interfaces not made yet.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int row = 0; row < childCount(); ++row)
            if (cell(row, -1) == child) return row;
        return -1;
    }
    // Returns the bit itself, two levels down, rather than its row.
    QAccessibleInterface* focusChild() const override {
        if (!map()->hasFocus() || map()->bytes().empty()) return nullptr;
        return cell(map()->currentRow(), map()->currentBit());
    }
    // Takes screen coordinates and answers with a bit. A point on a head or in a gap gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = map()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < childCount(); ++row)
            for (int bit = 0; bit < 8; ++bit)
                if (map()->cellRect(row, bit).contains(at)) return cell(row, bit);
        return nullptr;
    }

    // The interface of a row (bit -1) or a bit, made once and kept while the map lives.
    QAccessibleInterface* cell(int row, int bit) const {
        if (row < 0 || row >= 40 || bit < -1 || bit > 7) return nullptr;
        // Nine slots per row, the row itself first: row 2 is slot 18 and its bit 5 is slot 24.
        const std::size_t at = static_cast<std::size_t>(row) * 9 + static_cast<std::size_t>(bit + 1);
        if (ids_.size() <= at) ids_.resize(at + 1, 0);
        if (!ids_[at]) {
            // The const_cast is needed because Qt's const queries create cells lazily. Registering
            // hands the object to Qt's accessibility cache, and only the id is kept here.
            auto* made = new MapCell(map(), const_cast<MapAccessible*>(this), row, bit);
            ids_[at] = QAccessible::registerAccessibleInterface(made);
        }
        return QAccessible::accessibleInterface(ids_[at]);
    }

  private:
    mutable std::vector<QAccessible::Id> ids_;
};

// Goes through the owner's cell() so that a bit's parent is the very interface the list gives out
// for that row.
QAccessibleInterface* MapCell::parent() const {
    return bit_ < 0 ? static_cast<QAccessibleInterface*>(owner_) : owner_->cell(row_, -1);
}

QAccessibleInterface* MapCell::child(int index) const {
    return bit_ < 0 && index >= 0 && index < 8 ? owner_->cell(row_, 7 - index) : nullptr;
}

int MapCell::selectedByte() const {
    // the row the map draws as selected reads as such
    return map_ ? map_->selected() : -1;
}

// Answers for names and descriptions, and is empty for other kinds or a row that is gone.
// CodingMapCursor compares names, so the ", changed" suffix also makes it report a bit that begins
// or ceases to differ from the received coding.
QString MapCell::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    const overview::MapByte& m = byte();
    const bool changedBit = bit_ >= 0 && ((m.changedBits() >> bit_) & 1);
    if (t == QAccessible::Name) {
        if (bit_ < 0) {
            // Byte 3 with value 0xA5 reads "Byte 3, A5, 10100101" when untranslated.
            QString name = QObject::tr("Byte %1, %2, %3").arg(m.byte).arg(hex(m.value), binary(m.value));
            if (m.changedBits()) name += QObject::tr(", changed");
            return name;
        }
        // with its byte: Up and Down change it, and nothing else says which it is
        QString name = QObject::tr("Bit %1 of byte %2").arg(bit_).arg(m.byte);
        const QString label = map_->bitName(row_, bit_);
        if (!label.isEmpty()) name += QLatin1Char(' ') + label;
        if (changedBit) name += QObject::tr(", changed");
        return name;
    }
    if (t == QAccessible::Description && bit_ >= 0) {
        // Parts appear only where they apply: bit 3 of 0x0C in a field from 2 to 3, unchanged and
        // without override, gives "set, part of bits 2-3, byte 0C".
        QStringList parts;
        parts << (((m.value >> bit_) & 1) ? QObject::tr("set") : QObject::tr("clear"));
        if (changedBit) parts << QObject::tr("received %1").arg(((m.received >> bit_) & 1) ? 1 : 0);
        if ((m.overrides >> bit_) & 1) parts << QObject::tr("override");
        for (const auto& [low, high] : m.fields)
            if (bit_ >= low && bit_ <= high) parts << QObject::tr("part of bits %1-%2").arg(low).arg(high);
        parts << QObject::tr("byte %1").arg(hex(m.value));
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

// The text must match the class name with its namespaces, or the map loses these interfaces after
// a rename. The match is also what justifies the static_cast. Null leaves other classes to the
// remaining factories.
QAccessibleInterface* mapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zelmor::ui::CodingMap") && object && object->isWidgetType())
        return new MapAccessible(static_cast<CodingMap*>(object));
    return nullptr;
}

}  // namespace

// Takes its snapshot only if accessibility is active and the map has focus; otherwise known_ is
// left unset by this constructor and the destructor relies on it to stay silent.
CodingMapCursor::CodingMapCursor(CodingMap* map) : map_(map) {
    if (!QAccessible::isActive() || !map->hasFocus()) return;
    if (QAccessibleInterface* cell = cursorCell()) {
        name_ = cell->text(QAccessible::Name);
        checked_ = cell->state().checked;
        known_ = true;
    }
}

// Looks the cell up again and compares it with the snapshot, so the map must still exist and
// already hold its new bytes.
CodingMapCursor::~CodingMapCursor() {
    if (!known_ || !map_->hasFocus()) return;
    QAccessibleInterface* cell = cursorCell();
    if (!cell) return;
    // a screen reader on the cell says what changed of it: its bit, its mark
    if (cell->state().checked != checked_) {
        // The flags in this event say which states changed, not their new values; so checked is
        // true even when the bit was cleared.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(cell, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (cell->text(QAccessible::Name) != name_) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* CodingMapCursor::cursorCell() const {
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(map_);
    QAccessibleInterface* row = map ? map->child(map_->currentRow()) : nullptr;
    return row ? row->child(7 - map_->currentBit()) : nullptr;
}

// The guard keeps repeated calls from adding the factory again. Call it before a map's interface
// is first asked for, since Qt keeps the interface it has made for an object.
void installCodingMapAccessible() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(mapFactory);
}

}  // namespace zelmor::ui
