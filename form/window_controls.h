#pragma once
// The window's controls: made once for their window, each at its design-time
// place, and reachable by family (E_Byte[3]), by name (control("E_Byte3")) and
// in the design-time tab order. The window's behaviour lives in TFormZelmor.
#include "form/controls.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelmor {

class WindowControls {
  public:
    Control* control(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }

    std::array<EditBox*, 40> E_Byte{};
    std::array<CheckBox*, 8> CB{};
    std::array<Label*, 8> BitCaption{};  // Label11..Label18: the text of bit n
    std::array<Label*, 8> RowCaption{};  // Label3..Label10: beside bit box n
    std::array<Label*, 24> L_SCode{};    // by bit k; the name carries 2^k

    MenuItem *Exit1, *Backtostandard1, *Copy1, *Zelmor2, *Help1, *Return1;
    MenuItem *EditMenu1, *Undo1, *Redo1;
    Control *MainMenu1, *XPManifest1, *Error;
    StatusBar* StatusBar1;
    TimerControl* Timer1;
    OpenDialog* OpenDialog1;
    RichEdit* RichEdit1;
    EditBox *Edit1, *Edit2, *Edit3, *Edit5, *Edit6, *Edit7;
    Button *Button2, *SendAS;
    ComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    Label *Label1, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23,
        *Label24, *Label26, *Label27, *Label30, *Label32, *Label33, *Label34, *Label35, *Label36, *Label37, *Label38,
        *_resolutionbyte1, *_resolutionbyte2, *LResResult1, *LResResult2;

  protected:
    // Only remembers the window: a control tells it of every change, so the
    // controls are made once the whole window is there (createControls).
    explicit WindowControls(ControlHost& host) : host_(host) {}
    ~WindowControls() = default;
    WindowControls(const WindowControls&) = delete;
    WindowControls& operator=(const WindowControls&) = delete;

    void createControls();
    std::vector<Control*> tabOrder_;

  private:
    template <class T, class... Extra>
    T* add(const std::string& name, Extra... extra);
    void createMenus();
    void createCodingRow();
    void createByteStrip();
    void createBitRows();
    void createFieldLists();
    void createNumericViews();
    void createShortCodingLabels();
    void setTabOrder();

    ControlHost& host_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
};

}  // namespace zelmor
