/*
 * Holds the state of the controls and reports each real change to their host. A setter stores the
 * value first and notifies afterwards, so the host reads the new value when it is told. Edit boxes
 * and check boxes then run their own handler, still inside the setter. Focus and the file dialog
 * are left to the host, and the kind texts come from one table.
 */
#include "form/controls.h"

#include "form/platform.h"

#include <algorithm>

namespace zelmor {

namespace {

struct KindText {
    Kind kind;
    const char* name;
    const char* words;
};

constexpr KindText kKindTexts[] = {
    {Kind::EditBox, "EditBox", "an edit box"},
    {Kind::CheckBox, "CheckBox", "a check box"},
    {Kind::Label, "Label", "a label"},
    {Kind::ComboBox, "ComboBox", "a combo box"},
    {Kind::StatusBar, "StatusBar", "a status bar"},
    {Kind::MenuItem, "MenuItem", "a menu item"},
    {Kind::MainMenu, "MainMenu", "a main menu"},
    {Kind::Button, "Button", "a button"},
    {Kind::RichEdit, "RichEdit", "a rich edit"},
    {Kind::Memo, "Memo", "a memo"},
    {Kind::Timer, "Timer", "a timer"},
    {Kind::OpenDialog, "OpenDialog", "an open dialog"},
    {Kind::Marker, "Marker", "a marker"},
};

const KindText& kindText(Kind kind) {
    // Answers for a kind the table lacks. It is static because the function returns a reference,
    // which must outlive the call.
    static constexpr KindText unknown{Kind::Marker, "Control", "a control"};
    for (const KindText& t : kKindTexts)
        if (t.kind == kind) return t;
    return unknown;
}

}  // namespace

const char* KindName(Kind kind) {
    return kindText(kind).name;
}

const char* KindWords(Kind kind) {
    return kindText(kind).words;
}

Control::Control(ControlHost& host, std::string name, Kind kind) : host_(host), name_(std::move(name)), kind_(kind) {}

void Control::notify(Prop p) {
    host_.notify(this, p);
}

void Control::setText(const std::string& text) {
    if (assignChanged(text_, text)) notify(Prop::Text);
}

void Control::setVisible(bool v) {
    if (assignChanged(visible_, v)) notify(Prop::Visible);
}

void Control::setTop(int v) {
    // The stored value decides: setTop(0) on a new control tells the host nothing, since top_
    // starts at 0.
    if (assignChanged(top_, v)) notify(Prop::Top);
}

void Control::setLeft(int v) {
    if (assignChanged(left_, v)) notify(Prop::Left);
}

void Control::setHeight(int v) {
    if (assignChanged(height_, v)) notify(Prop::Height);
}

void Control::setWidth(int v) {
    if (assignChanged(width_, v)) notify(Prop::Width);
}

void Control::setFontColor(Rgb c) {
    if (assignChanged(fontColor_, c)) notify(Prop::FontColor);
}

// The limit is applied before the comparison, so 0 is stored as 1, and a following -3 changes and
// notifies nothing.
void Control::setFontSize(int v) {
    // a font never shrinks to nothing
    if (assignChanged(fontSize_, std::max(v, 1))) notify(Prop::FontSize);
}

void Control::setHint(const std::string& h) {
    if (assignChanged(hint_, h)) notify(Prop::Hint);
}

// Only the rich edit's answer depends on visibility; a hidden edit box still counts as focusable.
bool Control::focusable() const {
    // the help text takes the keyboard while it shows, so it can be read and closed by keys
    return kind_ == Kind::EditBox || kind_ == Kind::CheckBox || kind_ == Kind::ComboBox || kind_ == Kind::Button ||
           (kind_ == Kind::RichEdit && visible_);
}

// The host alone knows which control has the focus; no flag is kept here that could disagree with
// it.
bool Control::focused() const {
    return host_.focused() == this;
}

void Control::setFocus() {
    host_.takeFocus(this);
}

// The two habits the editor relies on: a changed text runs the change
// handler, a changed check state the click handler, before the setter returns.
void EditBox::setText(const std::string& text) {
    // This test also ends recursion: a handler that sets the same text again returns here. One
    // that sets a different text runs a full nested round before the outer call returns.
    if (!assignChanged(text_, text)) return;
    notify(Prop::Text);
    if (onChange) onChange();
}

void EditBox::setReadOnly(bool v) {
    if (assignChanged(readOnly_, v)) notify(Prop::ReadOnly);
}

void CheckBox::setChecked(bool v) {
    // A check state set by code runs the click handler too, just as long as it differs from the
    // stored one.
    if (!assignChanged(checked_, v)) return;
    notify(Prop::Checked);
    if (onClick) onClick();
}

void ComboBox::clear() {
    // The text is tested as well, because setText can fill it while there are no items.
    if (items_.empty() && itemIndex_ == -1 && text_.empty()) return;
    items_.clear();
    itemIndex_ = -1;
    text_.clear();
    notify(Prop::Items);
}

// The selection and the text stay as they are, and the host is notified once per item.
void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    notify(Prop::Items);
}

void ComboBox::setItemIndex(int index) {
    // With three items, index 3 becomes -1, which clears the selection and the text.
    if (index < -1 || index >= count()) index = -1;
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    // The text is written directly, so the host hears of ItemIndex only, and onSelect is not run.
    text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
    notify(Prop::ItemIndex);
}

void StatusBar::setPanelText(int panel, const std::string& text) {
    // Panel 0 is the first; every other number means the second, which keeps the index within the
    // two stored.
    if (assignChanged(panels_[panel == 0 ? 0 : 1], text)) notify(Prop::PanelText);
}

void StatusBar::setPanel0Width(int w) {
    if (assignChanged(panel0Width_, w)) notify(Prop::PanelWidth);
}

void MenuItem::setEnabled(bool v) {
    if (assignChanged(enabled_, v)) notify(Prop::Enabled);
}

void TimerControl::setEnabled(bool v) {
    if (assignChanged(enabled_, v)) notify(Prop::Enabled);
}

void TimerControl::setInterval(int ms) {
    if (assignChanged(interval_, ms)) notify(Prop::Interval);
}

bool OpenDialog::execute() {
    auto chosen = host().platform().openFileDialog({title, filter, initialDir});
    // A dialog that yields no file leaves fileName as it was, so the result has to be checked
    // before it is used.
    if (!chosen) return false;
    fileName = *chosen;
    return true;
}

}  // namespace zelmor
