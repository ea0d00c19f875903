// The window's undo and redo: each user event a step of the coding's
// history, and Undo and Redo putting an earlier coding back.
#include "form/commands.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/coding.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

// A change that came some way around the user events (a window that hands a
// key straight to the key handler) is recorded before the next event.
void FormModel::BeginUserStep(bool typed) {
    if (Edit2->text() != settled_) {
        stepBefore_ = settled_;
        stepTyped_ = false;
        EndUserStep();
    }
    stepBefore_ = Edit2->text();
    stepTyped_ = typed;
}

void FormModel::EndUserStep() {
    History.record(stepBefore_, Edit2->text(), stepTyped_);
    settled_ = Edit2->text();
    if (focused() != Edit2) History.closeTyping();
    ShowHistoryState();
}

void FormModel::ShowHistoryState() {
    ShowCommandStates(*this);
}

// Digits typed into the focused byte or value box and not applied yet are
// the newest change the user sees: undo takes back only them.
bool FormModel::DropPendingEdit() {
    EditBox* box = typedInto_;
    if (!box || box != focused() || ShortCodingMode) return false;
    std::string shown;
    bool pending = false;
    if (const auto at = std::find(E_Byte.begin(), E_Byte.end(), box); at != E_Byte.end()) {
        const int index = static_cast<int>(at - E_Byte.begin());
        shown = Coding::ReadLong(CodingText).byteDigits(index);
        pending = !ByteBoxShowsCoding(index);  // letter case aside
    } else if (box == Edit1 || box == Edit3 || box == Edit6) {
        shown = box == Edit1 ? ShownTexts.edit1 : box == Edit3 ? ShownTexts.edit3 : ShownTexts.edit6;
        pending = box->text() != shown;
    }
    if (!pending) return false;
    typedInto_ = nullptr;
    box->setText(shown);
    return true;
}

// The coding box takes the text as it takes a user's edit, so every view,
// the status and the change marks follow; back at the received coding the
// window says so, as restoring it does, and a close returns nothing.
void FormModel::PutCodingBack(const std::string& text) {
    // this event's own change is no new step: the history has moved already
    struct Settled {
        FormModel& f;
        ~Settled() {
            f.stepBefore_ = f.settled_ = f.Edit2->text();
            f.ShowHistoryState();
        }
    } settled{*this};
    SetCodingText(text);
    if (!InitialCoding.empty() && Edit2->text() == InitialCoding) {
        Backtostandard1->setVisible(false);
        const std::string& status = StatusBar1->panelText(0);
        if (status == texts::CodingChanged || status.empty()) StatusBar1->setPanelText(0, texts::CodingRestored);
    }
}

// The coding box takes a whole coding from outside the box itself.
void FormModel::SetCodingText(const std::string& text) {
    // what was typed into a box has been dropped or is shown over by the refresh
    typedInto_ = nullptr;
    // While the first value box has the focus the coding box leaves the byte
    // boxes filled, and the refresh's bit boxes write the selected one back:
    // they must hold the coding put back already.
    if (Edit1->focused() && !ShortCodingMode && IsHexDigits(text)) {
        const Coding next = Coding::ReadLong(text);
        for (int i = 0; i < static_cast<int>(E_Byte.size()); ++i)
            if (!E_Byte[static_cast<std::size_t>(i)]->text().empty())
                E_Byte[static_cast<std::size_t>(i)]->setText(next.byteDigits(i));
    }
    Edit2->setText(text);
}

void FormModel::Undo1Click() {
    if (DropPendingEdit()) return;
    if (auto text = History.undo(Edit2->text())) PutCodingBack(*text);
}

void FormModel::Redo1Click() {
    // digits typed and not applied are dropped: redo puts back a whole coding
    DropPendingEdit();
    if (auto text = History.redo(Edit2->text())) PutCodingBack(*text);
}

}  // namespace zelmor
