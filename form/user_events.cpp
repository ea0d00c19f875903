#include "form/window.h"

#include "core/text.h"
#include "form/commands.h"
#include "form/help.h"
#include "form/hints.h"
#include "form/keys.h"

#include <algorithm>

namespace zelmor {

// Every user event that may change the coding runs inside one of these; only
// the outermost one of a nesting counts.
class TFormZelmor::UserStep {
  public:
    UserStep(TFormZelmor& form, bool typed = false) : form_(form), outer_(form.stepDepth_++ == 0) {
        if (outer_) form_.BeginUserStep(typed);
    }
    ~UserStep() {
        --form_.stepDepth_;
        if (outer_) form_.EndUserStep();
    }
    UserStep(const UserStep&) = delete;
    UserStep& operator=(const UserStep&) = delete;

  private:
    TFormZelmor& form_;
    bool outer_;
};

// A control the shown help lies over takes no click, focus or typing: said
// in the status bar, so that the key or click is not lost without a word.
bool TFormZelmor::UnderHelp(const Control* c) {
    if (!CoveredByHelp(*this, c)) return false;
    StatusBar1->setPanelText(0, CoveredByHelpText());
    return true;
}

bool TFormZelmor::guarded(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        platform_.showError(e.what());
    }
    return false;
}

void TFormZelmor::start(const std::vector<std::string>& args) {
    guarded([&] { FormCreate(args); });
    shown_ = true;
    if (active_)
        guarded([&] {
            Control* c = active_;
            active_ = nullptr;
            takeFocus(c);
        });
    guarded([&] { FormShow(); });
    ShowCommandStates(*this);  // the menu as start-up left the window
    settled_ = Edit2->text();  // the coding the window starts with is no change
}

void TFormZelmor::userClick(const std::string& name) {
    Control* c = control(name);
    if (!c || closed_) return;
    if (c->kind() == Kind::MenuItem && !static_cast<MenuItem*>(c)->enabled()) return;
    if (UnderHelp(c)) return;
    UserStep step(*this);
    guarded([&] {
        if (c->focusable()) takeFocus(c);
        if (c->kind() == Kind::CheckBox) {
            auto* box = static_cast<CheckBox*>(c);
            box->setChecked(!box->checked());
        } else if (c->onClick) {
            c->onClick();
        }
    });
}

void TFormZelmor::userFocus(const std::string& name) {
    Control* c = control(name);
    if (!c || closed_ || UnderHelp(c)) return;
    UserStep step(*this);
    guarded([&] { takeFocus(c); });
}

// The box a user types into: it takes the focus first; nothing when it takes
// no text (not an edit box, read-only, or the window closed).
EditBox* TFormZelmor::boxForTyping(const std::string& name) {
    Control* c = control(name);
    if (!c || closed_ || UnderHelp(c)) return nullptr;
    guarded([&] { takeFocus(c); });
    if (c->kind() != Kind::EditBox) return nullptr;
    auto* box = static_cast<EditBox*>(c);
    if (!box->readOnly()) return box;
    StatusBar1->setPanelText(0, ReadOnlyBoxText(*this, *box));
    return nullptr;
}

// Typing, a paste and a keystroke share their way into a box: leaving the box
// before may apply what was typed there (a step of its own); then the box
// takes the text as one step (the coding box joins its typing into one).
void TFormZelmor::intoBox(const std::string& name, const std::function<void(EditBox*)>& write, bool typing) {
    EditBox* box = nullptr;
    {
        UserStep leave(*this);
        box = boxForTyping(name);
    }
    if (!box) return;
    UserStep step(*this, typing && box == Edit2);
    typedInto_ = box;
    write(box);
}

namespace {

// As much of the text as the box takes. A box's length is counted in
// characters, as the window's own box counts it: a character written in
// UTF-8 is never cut in two.
std::string clipped(const EditBox* box, const std::string& text) {
    if (box->maxLength() <= 0) return text;
    std::size_t end = 0;
    for (int n = 0; n < box->maxLength() && end < text.size(); ++n) end += Utf8SequenceLength(text, end);
    return text.substr(0, end);
}

}  // namespace

void TFormZelmor::userType(const std::string& name, const std::string& text) {
    intoBox(name, [&](EditBox* box) {
        if (text.empty()) {
            guarded([&] { box->setText(""); });
            return;
        }
        const std::size_t limit = box->maxLength() > 0 ? static_cast<std::size_t>(box->maxLength()) : text.size();
        // each keystroke is an event of its own; a character written in UTF-8 is one keystroke
        std::size_t typed = 0;
        for (std::size_t end = 0; end < text.size() && typed < limit; ++typed) {
            end += Utf8SequenceLength(text, end);
            typeText(box, text.substr(0, end));
        }
    });
}

void TFormZelmor::typeText(EditBox* box, const std::string& text) {
    // A half-typed coding that cannot be read yet is said in the status bar
    // and marked on its box: a message box would take the focus and swallow
    // the keys typed after it.
    try {
        box->setText(text);
    } catch (const std::exception& e) {
        if (markedBox_ && markedBox_ != box) markedBox_->setFontColor(markedColor_);
        if (markedBox_ != box) markedColor_ = box->fontColor();
        markedBox_ = box;
        typingError_ = e.what();
        box->setFontColor(colors::OverrideRed);
        StatusBar1->setPanelText(0, typingError_);
        return;
    }
    if (markedBox_ == box) {
        markedBox_ = nullptr;
        box->setFontColor(markedColor_);
        // the coding box's colour says whether it holds a coding
        if (box == Edit2) MarkCodingBox();
        if (StatusBar1->panelText(0) == typingError_) StatusBar1->setPanelText(0, "");
    }
}

// A paste is a step of its own, never joined to the typing before or after
// it: a coding pasted in between can be got back.
void TFormZelmor::userPaste(const std::string& name, const std::string& text) {
    History.closeTyping();
    intoBox(
        name, [&](EditBox* box) { guarded([&] { box->setText(clipped(box, text)); }); }, false);
}

void TFormZelmor::PutCoding(const Coding& next) {
    if (closed_) return;
    // never joined to a typing run before or after it
    History.closeTyping();
    UserStep step(*this);
    guarded([&] { SetCodingText(next.text()); });
    History.closeTyping();
}

void TFormZelmor::userKeystroke(const std::string& name, const std::string& text) {
    intoBox(name, [&](EditBox* box) { typeText(box, clipped(box, text)); });
}

bool TFormZelmor::userKey(int key, bool ctrl, bool shift, bool /*alt*/) {
    if (closed_) return false;
    UserStep step(*this);
    Control* before = focused_;
    guarded([&] { FormKeyDown(key, ctrl, shift); });
    if (closed_) return true;
    // then the focused control gets the key as usual
    Control* c = focused_;
    bool acted = false;
    guarded([&] {
        if (key == keys::Tab && !ctrl) {
            acted = true;
            moveFocus(!shift);
        } else if ((key == keys::Left || key == keys::Right) && !ctrl && c &&
                   std::find(E_Byte.begin(), E_Byte.end(), c) != E_Byte.end()) {
            // along the byte strip, as Page Up/Down: a byte box holds two
            // digits, typed over whole, so its cursor needs no arrows
            acted = true;
            StepSelectedByte(key == keys::Left ? -1 : +1);
        } else if (key == keys::Enter && !ctrl && c && c->kind() == Kind::Button && c->onClick) {
            // Enter presses a focused button, as Space does
            acted = true;
            c->onClick();
        } else if (key == keys::Space && c && c->kind() == Kind::CheckBox) {
            acted = true;
            auto* box = static_cast<CheckBox*>(c);
            struct Toggling {
                bool& flag;
                ~Toggling() { flag = false; }
            } toggling{togglingByKey_ = true};
            box->setChecked(!box->checked());
        } else if (key == keys::Space && c && c->kind() == Kind::Button && c->onClick) {
            acted = true;
            c->onClick();
        } else if (c && c->kind() == Kind::EditBox && static_cast<EditBox*>(c)->readOnly() && !ctrl &&
                   keys::Types(key)) {
            // a box that takes no typing says why, rather than nothing
            StatusBar1->setPanelText(0, ReadOnlyBoxText(*this, *static_cast<EditBox*>(c)));
        }
    });
    return acted || closed_ || focused_ != before;
}

void TFormZelmor::userChoose(const std::string& name, int index) {
    Control* c = control(name);
    if (!c || closed_ || c->kind() != Kind::ComboBox || UnderHelp(c)) return;
    auto* combo = static_cast<ComboBox*>(c);
    UserStep step(*this);
    guarded([&] {
        takeFocus(combo);
        combo->setItemIndex(index);
        if (combo->onSelect) combo->onSelect();
    });
}

void TFormZelmor::Close() {
    if (closed_) return;
    if (!ApplyPendingEdit()) return;
    if (!FormClose()) return;
    closed_ = true;
    notify(nullptr, Prop::Closed);
}

void TFormZelmor::ReturnCommand() {
    if (ApplyPendingEdit()) Button1Click();
}

void TFormZelmor::CopyCommand() {
    if (ApplyPendingEdit()) Copy1Click();
}

void TFormZelmor::userClose() {
    if (closed_) return;
    UserStep step(*this);
    guarded([&] { Close(); });
}

void TFormZelmor::userResize(int outerWidth, int outerHeight) {
    if (closed_) return;
    outerHeight_ = outerHeight;
    setClientWidth(outerWidth - platform_.frameWidth());
    notify(nullptr, Prop::OuterSize);
    guarded([&] { FormResize(); });
}

void TFormZelmor::timerTick() {
    if (closed_ || !Timer1->enabled() || !Timer1->onTimer) return;
    UserStep step(*this);
    guarded([&] { Timer1->onTimer(); });
}

void TFormZelmor::userMove(int left, int top) {
    if (closed_) return;
    setLeft(left);
    setTop(top);
}

void TFormZelmor::userMouseMove(const std::string& name) {
    if (closed_) return;
    if (name.empty()) {
        guarded([&] { FormMouseMove(); });
        return;
    }
    Control* c = control(name);
    if (c && c->onMouseMove)
        guarded([&] { c->onMouseMove(); });
    else if (c)
        // a control with no handler of its own lets the mouse through to the form
        guarded([&] { FormMouseMove(); });
}

}  // namespace zelmor
