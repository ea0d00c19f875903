#include "form/form_model.h"

#include "core/texts.h"
#include "form/commands.h"
#include "core/text.h"
#include "core/line_source.h"

#include <algorithm>
#include <cstdio>

namespace zelmor {

namespace {

// Once a box is left, what was typed into it has been dealt with, also when
// its leave handler fails.
struct ForgetTyped {
    EditBox*& typed;
    ~ForgetTyped() { typed = nullptr; }
};

// Design-time geometry at scale 1 (a window 309 pixels high).
constexpr int kByteBoxTop = 30;
constexpr int kByteBoxLeft = 8;
constexpr int kByteBoxPitch = 23;
constexpr int kBitRowTop = 93;  // CB0; the field rows follow the bit rows
constexpr int kBitRowPitch = 17;

void place(Control* c, int left, int top, int width, int height) {
    c->setLeft(left);
    c->setTop(top);
    c->setWidth(width);
    c->setHeight(height);
}

}  // namespace

TFormZelmor::TFormZelmor(Platform& platform) : platform_(platform) {
    outerHeight_ = platform_.initialOuterHeight();
    createControls();
    wireHandlers();
}

TFormZelmor::~TFormZelmor() = default;

template <class T, class... Extra>
T* TFormZelmor::add(const std::string& name, Extra... extra) {
    auto owned = std::make_unique<T>(*this, name, extra...);
    T* raw = owned.get();
    controls_.push_back(std::move(owned));
    byName_[name] = raw;
    return raw;
}

Control* TFormZelmor::control(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void TFormZelmor::createControls() {
    MainMenu1 = add<PlainControl>("MainMenu1", Kind::MainMenu);
    // the menu items, in the bar's order, from the command table; the bar's
    // own items take their captions in start-up, a menu and its items now
    for (const MenuEntry& entry : MenuBar()) {
        if (!entry.formMade) continue;
        auto* item = add<MenuItem>(entry.id);
        if (*entry.in || !entry.command) item->setText(entry.caption);
        if (*entry.in) item->parentMenu = static_cast<MenuItem*>(control(entry.in));
        if (entry.command && entry.command->hiddenAtStart) item->setVisible(false);
    }
    ShowCommandStates(*this);
    auto menuItem = [this](const char* name) { return static_cast<MenuItem*>(control(name)); };
    Exit1 = menuItem("Exit1");
    EditMenu1 = menuItem("EditMenu1");
    Undo1 = menuItem("Undo1");
    Redo1 = menuItem("Redo1");
    Backtostandard1 = menuItem("Backtostandard1");
    Copy1 = menuItem("Copy1");
    Return1 = menuItem("Return1");
    Zelmor2 = menuItem("Zelmor2");
    Help1 = menuItem("Help1");
    StatusBar1 = add<StatusBar>("StatusBar1");
    Timer1 = add<TimerControl>("Timer1");
    OpenDialog1 = add<OpenDialog>("OpenDialog1");
    XPManifest1 = add<PlainControl>("XPManifest1", Kind::Marker);
    RichEdit1 = add<RichEdit>("RichEdit1");
    place(RichEdit1, 8, 56, 694, 200);
    RichEdit1->setVisible(false);
    Error = add<PlainControl>("Error", Kind::Memo);
    Error->setVisible(false);

    Label24 = add<Label>("Label24");
    place(Label24, 8, 7, 50, 17);
    Edit2 = add<EditBox>("Edit2");
    place(Edit2, 60, 4, 420, 22);
    Button2 = add<Button>("Button2");
    place(Button2, 490, 3, 104, 24);
    SendAS = add<Button>("SendAS");
    place(SendAS, 600, 3, 102, 24);
    SendAS->setText("Return coding");

    for (int i = 0; i < 40; ++i) {
        E_Byte[i] = add<EditBox>("E_Byte" + std::to_string(i));
        place(E_Byte[i], kByteBoxLeft + i * kByteBoxPitch, kByteBoxTop, 22, 21);
        E_Byte[i]->setMaxLength(2);
        E_Byte[i]->setFontColor(colors::Lime);
        if (i >= 30) E_Byte[i]->setVisible(false);
    }

    Label35 = add<Label>("Label35");
    place(Label35, 8, 60, 90, 17);
    Edit3 = add<EditBox>("Edit3");
    place(Edit3, 100, 57, 150, 22);
    Label38 = add<Label>("Label38");
    place(Label38, 260, 60, 200, 17);
    Label38->setVisible(false);
    Label38->setFontColor(colors::OverrideRed);
    Label19 = add<Label>("Label19");
    place(Label19, 16, 78, 60, 15);
    Label19->setText("Bit");
    Label22 = add<Label>("Label22");
    place(Label22, 90, 78, 300, 15);

    Label* rows[8];
    Label* texts[8];
    for (int n = 0; n < 8; ++n) {
        CB[n] = add<CheckBox>("CB" + std::to_string(n));
        rows[n] = add<Label>("Label" + std::to_string(3 + n));
        texts[n] = add<Label>("Label" + std::to_string(11 + n));
        const int top = kBitRowTop + n * kBitRowPitch;
        place(CB[n], 16, top, 16, 16);
        place(rows[n], 36, top + 1, 40, 15);
        rows[n]->setText("Bit " + std::to_string(n));
        place(texts[n], 90, top + 1, 380, 15);
        RowCaption[n] = rows[n];
        BitCaption[n] = texts[n];
    }
    Label3 = rows[0], Label4 = rows[1], Label5 = rows[2], Label6 = rows[3];
    Label7 = rows[4], Label8 = rows[5], Label9 = rows[6], Label10 = rows[7];
    Label11 = texts[0], Label12 = texts[1], Label13 = texts[2], Label14 = texts[3];
    Label15 = texts[4], Label16 = texts[5], Label17 = texts[6], Label18 = texts[7];

    _resolutionbyte1 = add<Label>("_resolutionbyte1");
    _resolutionbyte2 = add<Label>("_resolutionbyte2");
    Label30 = add<Label>("Label30");
    ComboBox1 = add<ComboBox>("ComboBox1");
    ComboBox2 = add<ComboBox>("ComboBox2");
    ComboBox3 = add<ComboBox>("ComboBox3");
    Label* fieldCaptions[3] = {_resolutionbyte1, _resolutionbyte2, Label30};
    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    for (int k = 0; k < 3; ++k) {
        place(fieldCaptions[k], 16, kBitRowTop + 5 + k * 3 * kBitRowPitch, 70, 15);
        place(combos[k], 90, kBitRowTop + 2 + k * 3 * kBitRowPitch, 380, 22);
        fieldCaptions[k]->setVisible(false);
        combos[k]->setVisible(false);
    }

    // first decimal view: factor x value = result
    Label23 = add<Label>("Label23");
    Edit7 = add<EditBox>("Edit7");
    Label26 = add<Label>("Label26");
    Edit1 = add<EditBox>("Edit1");
    Label27 = add<Label>("Label27");
    LResResult1 = add<Label>("LResResult1");
    // second decimal view
    Label32 = add<Label>("Label32");
    Edit5 = add<EditBox>("Edit5");
    Label36 = add<Label>("Label36");
    Edit6 = add<EditBox>("Edit6");
    Label37 = add<Label>("Label37");
    LResResult2 = add<Label>("LResResult2");
    struct Row {
        Label* caption;
        EditBox* factor;
        Label* times;
        EditBox* value;
        Label* equals;
        Label* result;
        int top;
    };
    for (const Row& r : {Row{Label23, Edit7, Label26, Edit1, Label27, LResResult1, 95},
                         Row{Label32, Edit5, Label36, Edit6, Label37, LResResult2, 146}}) {
        place(r.caption, 480, r.top - 16, 220, 15);
        place(r.factor, 480, r.top, 50, 22);
        place(r.times, 534, r.top + 3, 12, 15);
        place(r.value, 548, r.top, 60, 22);
        place(r.equals, 612, r.top + 3, 12, 15);
        place(r.result, 626, r.top + 3, 76, 15);
        r.times->setText("x");
        r.equals->setText("=");
        r.factor->setReadOnly(true);
        for (Control* c :
             {static_cast<Control*>(r.caption), static_cast<Control*>(r.factor), static_cast<Control*>(r.times),
              static_cast<Control*>(r.value), static_cast<Control*>(r.equals), static_cast<Control*>(r.result)})
            c->setVisible(false);
    }
    Label23->setText("Factor x value = result");
    Label32->setText("Factor x value = result (field value)");

    Label20 = add<Label>("Label20");
    place(Label20, 8, 60, 200, 15);
    Label20->setVisible(false);
    Label21 = add<Label>("Label21");
    place(Label21, 480, 60, 222, 15);
    Label21->setVisible(false);
    for (int k = 0; k < 24; ++k) {
        L_SCode[k] = add<Label>("L_SCode" + std::to_string(1u << k));
        // three columns of eight lines
        place(L_SCode[k], 8 + (k / 8) * 232, 80 + (k % 8) * kBitRowPitch, 228, 15);
        L_SCode[k]->setVisible(false);
    }

    Label1 = add<Label>("Label1");
    Label33 = add<Label>("Label33");
    Label34 = add<Label>("Label34");
    for (Label* unused : {Label1, Label33, Label34}) unused->setVisible(false);

    // The controls Tab, Up and Down stop at; they walk them in reading order.
    tabOrder_.push_back(Edit2);
    for (auto* b : E_Byte) tabOrder_.push_back(b);
    tabOrder_.push_back(Edit3);
    // bit 0 stands on the top row
    for (int n = 0; n < 8; ++n) tabOrder_.push_back(CB[n]);
    for (Control* c :
         std::initializer_list<Control*>{ComboBox1, ComboBox2, ComboBox3, Edit7, Edit1, Edit5, Edit6, Button2, SendAS})
        tabOrder_.push_back(c);
}

void TFormZelmor::wireHandlers() {
    Edit2->onChange = [this] { EditZelmorChange(); };
    Edit2->onEnter = [this] { Edit2Enter(); };
    Edit2->onExit = [this] { Edit2Exit(); };
    Edit2->onMouseMove = [this] { Edit2MouseMove(); };
    Edit1->onExit = [this] { Edit1Exit(); };
    Edit1->onClick = [this] { Edit1Click(); };
    Edit1->onMouseMove = [this] { Edit1MouseMove(); };
    Edit6->onExit = [this] { Edit6Exit(); };
    // Leaving the binary view applies what the user typed there; digits they
    // did not type are no edit (a view the refresh could not renew for a
    // coding it cannot show still holds the bits of an earlier one). Enter
    // applies the view whatever it holds.
    Edit3->onExit = [this] {
        if (typedInto_ == Edit3) Edit3Exit();
    };
    Edit3->onClick = [this] { Edit3Click(); };
    Edit3->onMouseMove = [this] { Edit3MouseMove(); };
    LResResult1->onMouseMove = [this] { LResResult1MouseMove(); };
    Label21->onClick = [this] { Label21Click(); };
    for (int i = 0; i < 40; ++i) {
        E_Byte[i]->onClick = [this, i] { E_ByteClick(i); };
        // leaving any byte box applies what was typed into it
        E_Byte[i]->onExit = [this, i] {
            ByteBoxLeft(i);
            E_Byte28Exit();
        };
        E_Byte[i]->onMouseMove = [this] { E_Byte0MouseMove(); };
        // a box reached by the keyboard is selected, as a click selects it
        E_Byte[i]->onEnter = [this, i] {
            if (SelectedByte != i + 1) E_ByteClick(i);
        };
    }
    for (int n = 0; n < 8; ++n) {
        CB[n]->onClick = [this, n] { CBClick(n); };
        CB[n]->onEnter = [this] { CBEnter(); };
        CB[n]->onMouseMove = [this] { CB0MouseMove(); };
    }
    for (ComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->onSelect = [this, c] { ComboBox1Select(c); };
    Button2->onClick = [this] { Button2Click(); };
    Button2->onMouseMove = [this] { Button2MouseMove(); };
    SendAS->onClick = [this] { Button1Click(); };
    // the menu items run what the command table says
    for (const Command& command : Commands())
        if (Control* item = command.run ? control(command.id) : nullptr; item && item->kind() == Kind::MenuItem)
            item->onClick = [this, run = command.run] { run(*this); };
    Timer1->onTimer = [this] { Timer1Timer(); };
}

void TFormZelmor::ReturnCommand() {
    if (ApplyPendingEdit()) Button1Click();
}

void TFormZelmor::CopyCommand() {
    if (ApplyPendingEdit()) Copy1Click();
}

void TFormZelmor::setCaption(const std::string& c) {
    captionSubject_.clear();
    if (assignChanged(caption_, c)) notify(nullptr, Prop::Caption);
}

void TFormZelmor::setCountedCaption(const std::string& subject) {
    const std::string c = VersionPrefix + subject + " | " + texts::ByteCountText(CodingText.size() / 2);
    captionSubject_ = subject;
    if (assignChanged(caption_, c)) notify(nullptr, Prop::Caption);
}

void TFormZelmor::ShowCodingSize() {
    if (ShortCodingMode) {
        StatusBar1->setPanelText(1, texts::ShortCodingSize);
        return;
    }
    StatusBar1->setPanelText(1, texts::ByteCountText(CodingText.size() / 2));
    if (!captionSubject_.empty()) setCountedCaption(captionSubject_);
}

void TFormZelmor::setClientWidth(int w) {
    if (assignChanged(clientWidth_, w)) notify(nullptr, Prop::ClientWidth);
}

void TFormZelmor::setLeft(int v) {
    if (assignChanged(left_, v)) notify(nullptr, Prop::Left);
}

void TFormZelmor::setTop(int v) {
    if (assignChanged(top_, v)) notify(nullptr, Prop::Top);
}

void TFormZelmor::setFontSize(int v) {
    if (assignChanged(fontSize_, std::max(v, 1))) notify(nullptr, Prop::FontSize);
}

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
        if (byteBox ? c == strip : (c == from || c->visible())) stops.push_back(c);
    }
    // reading order of where the controls stand now (the layout moves lists
    // beside their bit rows): rows from the top, each from the left; a
    // control whose middle lies within a row's first control joins that row
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    auto rowStart = stops.begin();
    while (rowStart != stops.end()) {
        const int top = (*rowStart)->top();
        const int bottom = top + std::max(1, (*rowStart)->height());
        auto rowEnd = std::find_if(rowStart + 1, stops.end(), [&](const Control* c) {
            const int middle = c->top() + c->height() / 2;
            return middle < top || middle >= bottom;
        });
        std::stable_sort(rowStart, rowEnd, [](const Control* a, const Control* b) { return a->left() < b->left(); });
        rowStart = rowEnd;
    }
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
    settled_ = Edit2->text();  // the coding the window starts with is no change
}

void TFormZelmor::userClick(const std::string& name) {
    Control* c = control(name);
    if (!c || closed_) return;
    if (c->kind() == Kind::MenuItem && !static_cast<MenuItem*>(c)->enabled()) return;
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
    if (!c || closed_) return;
    UserStep step(*this);
    guarded([&] { takeFocus(c); });
}

// The box a user types into: it takes the focus first; nothing when it takes
// no text (not an edit box, read-only, or the window closed).
EditBox* TFormZelmor::boxForTyping(const std::string& name) {
    Control* c = control(name);
    if (!c || closed_) return nullptr;
    guarded([&] { takeFocus(c); });
    if (c->kind() != Kind::EditBox) return nullptr;
    auto* box = static_cast<EditBox*>(c);
    return box->readOnly() ? nullptr : box;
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
        }
    });
    return acted || closed_ || focused_ != before;
}

void TFormZelmor::userChoose(const std::string& name, int index) {
    Control* c = control(name);
    if (!c || closed_ || c->kind() != Kind::ComboBox) return;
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

std::optional<std::string> TFormZelmor::stateText(const std::string& name) const {
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    auto num = [](long long v) { return std::to_string(v); };
    if (name == "CodingText") return CodingText;
    if (name == "ByteCount") return num(ByteCount);
    if (name == "SelectedByte") return num(SelectedByte);
    if (name == "ShortCodingMode") return flag(ShortCodingMode);
    if (name == "Plus30Mode") return flag(Plus30Mode);
    if (name == "HostMode") return flag(HostMode);
    if (name == "HostCoding") return HostCoding;
    if (name == "HostArg2") return HostArg2;
    if (name == "HostArg3") return HostArg3;
    if (name == "HostArg4") return HostArg4;
    if (name == "WindowTag") return WindowTag;
    if (name == "InitialCoding") return InitialCoding;
    if (name == "OemDir") return OemDir;
    if (name == "LastDir") return LastDir;
    if (name == "ShortLabelsLoaded") return flag(ShortLabelsLoaded);
    if (name == "ShortBitTexts") return ShortBitTexts;
    if (name == "ShortBitFlags") {
        std::string s;
        for (bool b : ShortBitFlags) s += b ? '1' : '0';
        return s;
    }
    if (name == "StartupGuard") return flag(StartupGuard);
    if (name == "RefreshCount") return num(RefreshCount);
    if (name == "RichEditShown") return flag(RichEditShown);
    if (name == "ShowIntro") return flag(ShowIntro);
    if (name == "FontsReduced") return flag(FontsReduced);
    if (name == "ClickedBit") return num(ClickedBit);
    if (name == "BitClicked") return flag(BitClicked);
    if (name == "BitEntryMode") return flag(BitEntryMode);
    if (name == "SettingBitBoxes") return flag(SettingBitBoxes);
    if (name == "DecByte2Shown") return flag(DecByte2Shown);
    if (name == "VersionPrefix") return VersionPrefix;
    if (name == "ScaleFactor") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(ScaleFactor));
        return std::string(buf);
    }
    if (name == "MultiByteField") return flag(MultiByteField);
    if (name == "OverrideBitShown") return flag(OverrideBitShown);
    if (name == "Bit0TextShown") return flag(Bit0TextShown);
    if (name == "SelectedHex") return SelectedHex;
    if (name == "OverrideNote") return OverrideNote;
    if (name == "LabelFileFound") return flag(LabelFileFound);
    if (name == "ShortLabelCursor") return num(ShortLabelCursor);
    return std::nullopt;
}

}  // namespace zelmor
