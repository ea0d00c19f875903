#pragma once
// The window's coding as the overview, map, review and changes list show it:
// the coding box's value read against the window's label tables, and the
// edits made from those views, which go through the window's own user events
// so that undo, marks and the return follow them.
#include "describe/byte_view.h"
#include "describe/description.h"
#include "describe/overview.h"

#include <string>
#include <utility>
#include <vector>

namespace zelmor {

class TFormZelmor;

// The label tables the window reads its coding against.
LabelSet LabelsOf(const TFormZelmor& form);

}  // namespace zelmor

namespace zelmor::overview {

// The received coding's interpretation, which a view may keep between
// events: it changes only with the received coding and the label tables, so
// the view clears `read` when either changed.
struct ReceivedInterpretation {
    bool read = false;
    std::optional<CodingDescription> bytes;  // none: no long coding received
};

// The overview of the window's coding, compared with the received coding;
// while the coding box holds no coding, `noCoding` says why.
Overview ofWindow(const TFormZelmor& form);
Overview ofWindow(const TFormZelmor& form, ReceivedInterpretation& received);
// The overview of the window's coding kept from event to event. After a
// change of digits only the bytes whose view reads them are read again and
// their rows rebuilt in place; another coding length or kind, other label
// tables or another received coding build it whole.
class LiveOverview {
  public:
    // Brings it in line with the window; false when nothing changed.
    bool update(const TFormZelmor& form);
    const Overview& overview() const { return ov_; }
    // Counts the updates that changed it.
    unsigned revision() const { return revision_; }

    // What changed since the last take: built whole (the rows may have
    // another shape), or these rows only, each [first, last).
    struct Changes {
        bool whole = false;
        std::vector<std::pair<std::size_t, std::size_t>> rows;
    };
    Changes takeChanges();

  private:
    void buildWhole(const TFormZelmor& form);
    bool updateBytes(const TFormZelmor& form, const Coding& now);

    struct Key {
        std::string coding, received, labelFile;
        bool isShort = false, shortLoaded = false, labelsFound = false;
        unsigned labelTables = 0;
        bool sameLabels(const Key& other) const;
    };
    bool built_ = false;
    Key key_;
    Overview ov_;
    ReceivedInterpretation received_;
    // set while the overview holds the rows of a long coding, byte by byte:
    // its first row, and the digits its description reads
    struct ByteRows {
        std::size_t firstRow = 0;
        DigitRange digits;
    };
    // the row after the byte's last
    std::size_t endRow(std::size_t byte) const;
    std::vector<ByteRows> bytes_;
    unsigned revision_ = 0;
    bool whole_ = true;
    std::vector<bool> dirty_;
};

// The changes from the received coding ("" when none was received or nothing
// differs); while the box holds no coding, why there is none to compare.
std::string changesOfWindow(const TFormZelmor& form);

// Selects the row's byte in the window, as a click on its byte box does, and
// puts the focus on the row's own control (its bit box, list or value box).
void activate(TFormZelmor& form, const Overview& overview, std::size_t row);
// Ticks or clears a bit, an option or a short-coding option: the byte is
// selected and its bit box clicked or its option chosen; a short coding takes
// the bit in the form it is written, as one step of its own. Nothing happens
// when the row already is so.
void setChecked(TFormZelmor& form, const Overview& overview, std::size_t row, bool on);

}  // namespace zelmor::overview
