#include "form/window_controls.h"

#include "core/texts.h"
#include "form/commands.h"

#include <initializer_list>
#include <string>

namespace zelmor {

namespace {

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

template <class T, class... Extra>
T* WindowControls::add(const std::string& name, Extra... extra) {
    auto owned = std::make_unique<T>(host_, name, extra...);
    T* raw = owned.get();
    controls_.push_back(std::move(owned));
    byName_[name] = raw;
    return raw;
}

Control* WindowControls::control(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Made in the order the registry lists them, which dumps and the binding follow.
void WindowControls::createControls() {
    createMenus();
    createCodingRow();
    createByteStrip();
    createBitRows();
    createFieldLists();
    createNumericViews();
    createShortCodingLabels();
    Label1 = add<Label>("Label1");
    Label33 = add<Label>("Label33");
    Label34 = add<Label>("Label34");
    for (Label* unused : {Label1, Label33, Label34}) unused->setVisible(false);
    setTabOrder();
}

// The menus, and the controls without a place of their own in the layout.
void WindowControls::createMenus() {
    MainMenu1 = add<PlainControl>("MainMenu1", Kind::MainMenu);
    // the menu items, in the bar's order, from the command table; the
    // window's first items take their captions in start-up, the others now
    for (const MenuEntry& entry : MenuBar()) {
        if (!entry.formMade) continue;
        auto* item = add<MenuItem>(entry.id);
        if (!entry.command || !entry.command->captionAtStartUp) item->setText(entry.caption);
        if (*entry.in) item->parentMenu = static_cast<MenuItem*>(control(entry.in));
        if (entry.command && entry.command->hiddenAtStart) item->setVisible(false);
    }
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
}

// The coding box with its label and buttons.
void WindowControls::createCodingRow() {
    Label24 = add<Label>("Label24");
    place(Label24, 8, 7, 50, 17);
    Edit2 = add<EditBox>("Edit2");
    place(Edit2, 60, 4, 420, 22);
    Button2 = add<Button>("Button2");
    place(Button2, 490, 3, 104, 24);
    SendAS = add<Button>("SendAS");
    place(SendAS, 600, 3, 102, 24);
    SendAS->setText("Return coding");
}

void WindowControls::createByteStrip() {
    for (int i = 0; i < 40; ++i) {
        E_Byte[i] = add<EditBox>("E_Byte" + std::to_string(i));
        place(E_Byte[i], kByteBoxLeft + i * kByteBoxPitch, kByteBoxTop, 22, 21);
        E_Byte[i]->setMaxLength(2);
        E_Byte[i]->setFontColor(colors::Lime);
        if (i >= 30) E_Byte[i]->setVisible(false);
    }
}

// The binary view and the eight bit rows below it: a check box, "Bit n" and
// the bit's text.
void WindowControls::createBitRows() {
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
}

// The three option lists of a field, each with its range caption, over the
// bit rows they stand for.
void WindowControls::createFieldLists() {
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
}

// The two numeric views: factor x value = result.
void WindowControls::createNumericViews() {
    // the first
    Label23 = add<Label>("Label23");
    Edit7 = add<EditBox>("Edit7");
    Label26 = add<Label>("Label26");
    Edit1 = add<EditBox>("Edit1");
    Label27 = add<Label>("Label27");
    LResResult1 = add<Label>("LResResult1");
    // the second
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
}

// A short coding's texts: the two captions and a line for each of its 24 bits.
void WindowControls::createShortCodingLabels() {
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
}

// The controls Tab, Up and Down stop at; they walk them in reading order.
void WindowControls::setTabOrder() {
    tabOrder_.push_back(Edit2);
    for (auto* b : E_Byte) tabOrder_.push_back(b);
    tabOrder_.push_back(Edit3);
    tabOrder_.push_back(RichEdit1);  // a stop while the help shows
    // bit 0 stands on the top row
    for (int n = 0; n < 8; ++n) tabOrder_.push_back(CB[n]);
    for (Control* c :
         std::initializer_list<Control*>{ComboBox1, ComboBox2, ComboBox3, Edit7, Edit1, Edit5, Edit6, Button2, SendAS})
        tabOrder_.push_back(c);
}

}  // namespace zelmor
