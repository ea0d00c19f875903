#pragma once
// The window's controls without any toolkit. Each setter stores its value and
// tells the window's observer; two habits the editor's logic relies on live
// here, once: a changed edit text runs the change handler before the setter
// returns, and a changed check state runs the click handler. Setting the same
// value runs nothing.
#include "core/colors.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelmor {

class Control;
class Platform;
enum class Prop;

// What a control asks of the window it stands in: to be told of each change
// of its properties, and the focus.
class ControlHost {
  public:
    virtual void notify(Control* c, Prop p) = 0;
    virtual Control* focused() const = 0;
    virtual void takeFocus(Control* c) = 0;
    // where an open dialog asks the user for a file
    virtual Platform& platform() = 0;

  protected:
    ~ControlHost() = default;
};

enum class Kind {
    EditBox,
    CheckBox,
    Label,
    ComboBox,
    StatusBar,
    MenuItem,
    MainMenu,
    Button,
    RichEdit,
    Memo,
    Timer,
    OpenDialog,
    Marker
};

// A kind's name as a type ("EditBox", in dumps) and in words ("an edit box", in messages).
const char* KindName(Kind kind);
const char* KindWords(Kind kind);

// What changed, for the observer. A null control means the window itself.
enum class Prop {
    Text,
    Visible,
    ReadOnly,
    FontColor,
    FontSize,
    Top,
    Left,
    Height,
    Width,
    Items,
    ItemIndex,
    Checked,
    Focus,
    Caption,
    ClientWidth,
    OuterSize,
    PanelText,
    PanelWidth,
    Hint,
    Closed,
    Enabled,
    Interval,
    SelectAll
};


using Handler = std::function<void()>;

// Every setter's rule: a value that changes nothing notifies nothing.
template <class T>
bool assignChanged(T& slot, const T& value) {
    if (slot == value) return false;
    slot = value;
    return true;
}

class Control {
  public:
    Control(ControlHost& host, std::string name, Kind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }

    // Caption for labels, menu items and buttons; text for edit boxes.
    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    int top() const { return top_; }
    void setTop(int v);
    int left() const { return left_; }
    void setLeft(int v);
    int height() const { return height_; }
    void setHeight(int v);
    int width() const { return width_; }
    void setWidth(int v);
    int fontSize() const { return fontSize_; }
    void setFontSize(int v);
    Rgb fontColor() const { return fontColor_; }
    void setFontColor(Rgb c);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& h);

    // Edit boxes, check boxes, drop-down lists and buttons take the focus.
    bool focusable() const;
    bool focused() const;
    void setFocus();

    Handler onClick;
    Handler onEnter;
    Handler onExit;
    Handler onMouseMove;

  protected:
    void notify(Prop p);
    ControlHost& host() const { return host_; }
    std::string text_;

  private:
    ControlHost& host_;
    std::string name_;
    Kind kind_;
    bool visible_ = true;
    int top_ = 0;
    int left_ = 0;
    int height_ = 21;
    int width_ = 60;
    int fontSize_ = 9;
    Rgb fontColor_ = colors::WindowText;
    std::string hint_;
};

class EditBox : public Control {
  public:
    EditBox(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::EditBox) {}
    void setText(const std::string& text) override;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    // A design-time limit on what the user types or pastes; 0 means none.
    int maxLength() const { return maxLength_; }
    // Selects the whole text, so that typing replaces it; the model keeps no
    // selection of its own, it only asks the widget.
    void selectAll() { notify(Prop::SelectAll); }
    void setMaxLength(int n) { maxLength_ = n; }
    Handler onChange;

  private:
    bool readOnly_ = false;
    int maxLength_ = 0;
};

class CheckBox : public Control {
  public:
    CheckBox(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::CheckBox) {}
    bool checked() const { return checked_; }
    void setChecked(bool v);

  private:
    bool checked_ = false;
};

// Controls the logic only names: the main menu, the style marker, the memo.
class PlainControl : public Control {
  public:
    PlainControl(ControlHost& host, std::string name, Kind kind) : Control(host, std::move(name), kind) {}
};

class Label : public Control {
  public:
    Label(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::Label) {}
};

class ComboBox : public Control {
  public:
    ComboBox(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::ComboBox) {}
    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    void clear();  // items and text
    void addItem(const std::string& item);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);  // -1 for none; out of range counts as none
    Handler onSelect;

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class StatusBar : public Control {
  public:
    StatusBar(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::StatusBar) {}
    const std::string& panelText(int panel) const { return panels_[panel == 0 ? 0 : 1]; }
    void setPanelText(int panel, const std::string& text);
    int panel0Width() const { return panel0Width_; }
    void setPanel0Width(int w);

  private:
    std::string panels_[2];
    int panel0Width_ = 620;
};

class MenuItem : public Control {
  public:
    MenuItem(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::MenuItem) {}
    // A disabled item shows greyed and takes no click.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // The menu it drops down from; none for an item of the menu bar itself.
    MenuItem* parentMenu = nullptr;

  private:
    bool enabled_ = true;
};

class Button : public Control {
  public:
    Button(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::Button) {}
};

class RichEdit : public Control {
  public:
    RichEdit(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::RichEdit) {}
};

class TimerControl : public Control {
  public:
    TimerControl(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::Timer) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    int interval() const { return interval_; }
    void setInterval(int ms);
    Handler onTimer;

  private:
    bool enabled_ = true;
    int interval_ = 500;
};

class OpenDialog : public Control {
  public:
    OpenDialog(ControlHost& host, std::string name) : Control(host, std::move(name), Kind::OpenDialog) {}
    std::string title;
    std::string filter;
    std::string initialDir;
    std::string fileName;
    // Runs the dialog; true when a file was chosen (then fileName holds it).
    bool execute();
};

}  // namespace zelmor
