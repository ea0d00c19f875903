/*
 * Keeps the state of the form's controls and reports each change to the form that owns them. A
 * setter compares, stores, then calls notify, so whoever hears the notice already reads the new
 * value; setting an equal value is silent, which also ends a loop in which a listener sets the
 * same value again. The onChange and onClick callbacks run after the notice. Focus is not stored
 * here: the form holds it, and a control asks or tells the form.
 */
#include "app/controls.h"

#include "app/form_model.h"

namespace zelmor {

Control::Control(TFormZelmor& form, std::string name, Kind kind)
    : form_(form), name_(std::move(name)), kind_(kind) {}

void Control::notify(Prop p) { form_.notify(this, p); }

void Control::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    notify(Prop::Text);
}

#define ZELMOR_SETTER(Name, member, prop)  \
    void Control::Name(decltype(member) v) { \
        if (member == v) return;           \
        member = v;                        \
        notify(prop);                      \
    }
ZELMOR_SETTER(setVisible, visible_, Prop::Visible)
ZELMOR_SETTER(setTop, top_, Prop::Top)
ZELMOR_SETTER(setLeft, left_, Prop::Left)
ZELMOR_SETTER(setHeight, height_, Prop::Height)
ZELMOR_SETTER(setWidth, width_, Prop::Width)
ZELMOR_SETTER(setFontColor, fontColor_, Prop::FontColor)
#undef ZELMOR_SETTER

void Control::setFontSize(int v) {
    // The limit is applied before the comparison, so a size of 0 on a control already at 1 sends
    // no notice.
    if (v < 1) v = 1;  // a font never shrinks to nothing
    if (fontSize_ == v) return;
    fontSize_ = v;
    notify(Prop::FontSize);
}

void Control::setHint(const std::string& h) {
    if (hint_ == h) return;
    hint_ = h;
    notify(Prop::Hint);
}

bool Control::focusable() const {
    return kind_ == Kind::EditBox || kind_ == Kind::CheckBox || kind_ == Kind::ComboBox || kind_ == Kind::Button;
}

bool Control::focused() const { return form_.focused() == this; }

void Control::setFocus() { form_.takeFocus(this); }

void EditBox::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    notify(Prop::Text);
    if (onChange) onChange();
}

void EditBox::setReadOnly(bool v) {
    if (readOnly_ == v) return;
    readOnly_ = v;
    notify(Prop::ReadOnly);
}

void CheckBox::setChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    notify(Prop::Checked);
    if (onClick) onClick();
}

void ComboBox::clear() {
    if (items_.empty() && itemIndex_ == -1 && text_.empty()) return;
    items_.clear();
    itemIndex_ = -1;
    text_.clear();
    notify(Prop::Items);
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    notify(Prop::Items);
}

void ComboBox::setItemIndex(int index) {
    // With three items, 3 and -2 both become -1, which deselects and empties the text; if nothing
    // was selected, no notice goes out.
    if (index < -1 || index >= count()) index = -1;
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
    notify(Prop::ItemIndex);
}

void StatusBar::setPanelText(int panel, const std::string& text) {
    // Panel 0 has its own slot and every other number shares the second, so panel 5 writes slot 1.
    std::string& slot = panels_[panel == 0 ? 0 : 1];
    if (slot == text) return;
    slot = text;
    notify(Prop::PanelText);
}

void StatusBar::setPanel0Width(int w) {
    if (panel0Width_ == w) return;
    panel0Width_ = w;
    notify(Prop::PanelWidth);
}

void TimerControl::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    notify(Prop::Enabled);
}

void TimerControl::setInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    notify(Prop::Enabled);  // the binding restarts its timer on either change
}

bool OpenDialog::execute() {
    // An empty result leaves fileName as it was.
    auto chosen = form().platform().openFileDialog({title, filter, initialDir});
    if (!chosen) return false;
    fileName = *chosen;
    return true;
}

}  // namespace zelmor
