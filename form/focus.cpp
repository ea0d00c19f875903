#include "form/window.h"

#include "form/help.h"
#include "form/reading_order.h"

#include <algorithm>

namespace zelmor {

namespace {

// Once a box is left, what was typed into it has been dealt with, also when
// its leave handler fails.
struct ForgetTyped {
    EditBox*& typed;
    ~ForgetTyped() { typed = nullptr; }
};

}  // namespace

void TFormZelmor::setActiveControl(Control* c) {
    active_ = c;
    if (shown_ && !closed_) takeFocus(c);
}

void TFormZelmor::takeFocus(Control* c) {
    if (closed_ || focused_ == c || (c && !c->focusable())) return;
    Control* old = focused_;
    focused_ = c;
    active_ = c;
    notify(c, Prop::Focus);
    if (old && old->onExit) {
        ForgetTyped forget{typedInto_};
        old->onExit();
    }
    // a leave handler may have moved the focus on; then the new control was never entered
    if (focused_ == c && c && c->onEnter) c->onEnter();
}

bool TFormZelmor::ApplyPendingEdit() {
    EditBox* box = typedInto_;
    if (!box || box != focused_ || !box->onExit) return true;
    const auto byteBox = std::find(E_Byte.begin(), E_Byte.end(), box);
    const bool valueBox = box == Edit1 || box == Edit3 || box == Edit6;
    if (!valueBox && byteBox == E_Byte.end()) return true;
    {
        ForgetTyped forget{typedInto_};
        box->onExit();  // a value box that cannot take its text throws
    }
    if (valueBox || ShortCodingMode) return true;
    return box->text().empty() || ByteBoxShowsCoding(static_cast<int>(byteBox - E_Byte.begin()));
}

bool TFormZelmor::byteBoxBeyondCoding(const Control* c) const {
    const auto at = std::find(E_Byte.begin(), E_Byte.end(), c);
    if (at == E_Byte.end()) return false;
    if (CodingText.empty()) return true;
    // the 24 digit boxes of a short coding typed here are all in use
    if (ShortCodingMode) return !HostCoding.empty() || at - E_Byte.begin() >= 24;
    return at - E_Byte.begin() >= ByteCount;
}

Control* TFormZelmor::byteStripStop(Control* from) const {
    if (std::find(E_Byte.begin(), E_Byte.end(), from) != E_Byte.end()) return from;
    if (SelectedByte >= 1 && SelectedByte <= 40) {
        Control* selected = E_Byte[SelectedByte - 1];
        if (selected->visible() && !byteBoxBeyondCoding(selected)) return selected;
    }
    return E_Byte[0]->visible() && !byteBoxBeyondCoding(E_Byte[0]) ? E_Byte[0] : nullptr;
}

std::vector<Control*> TFormZelmor::focusStops(Control* from) const {
    // The byte strip is one stop, the box of the selected byte (Page Up/Down
    // and Left/Right move along it), so the selected byte's own controls are
    // a few keys away whichever byte it is.
    Control* strip = byteStripStop(from);
    std::vector<Control*> stops;
    for (Control* c : tabOrder_) {
        const bool byteBox = std::find(E_Byte.begin(), E_Byte.end(), c) != E_Byte.end();
        // what the help covers is out of reach while it shows
        if (byteBox ? c == strip : (c == from || (c->visible() && !CoveredByHelp(*this, c)))) stops.push_back(c);
    }
    // where the controls stand now: the layout moves lists beside their bit rows
    SortInReadingOrder(stops);
    // the byte first, then what shows it, then the coding box and its
    // buttons: Tab from Return coding comes back to the byte
    std::stable_partition(stops.begin(), stops.end(),
                          [this](const Control* c) { return c != Edit2 && c != Button2 && c != SendAS; });
    return stops;
}

void TFormZelmor::moveFocus(bool forward) {
    Control* from = focused_ ? focused_ : active_;
    const std::vector<Control*> stops = focusStops(from);
    const int n = static_cast<int>(stops.size());
    const auto found = std::find(stops.begin(), stops.end(), from);
    const int at = found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
    for (int step = 1; step <= n; ++step) {
        const int i = at < 0 ? (forward ? step - 1 : n - step) : ((at + (forward ? step : -step)) % n + n) % n;
        if (stops[static_cast<std::size_t>(i)] != from) {
            takeFocus(stops[static_cast<std::size_t>(i)]);
            return;
        }
    }
}

}  // namespace zelmor
