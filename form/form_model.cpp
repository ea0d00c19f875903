#include "form/form_model.h"

#include "core/line_source.h"
#include "core/version.h"
#include "form/commands.h"

namespace zelmor {

// The window's rooms: control_set.cpp makes the controls, focus.cpp moves the
// focus, user_events.cpp takes the user's events, window_frame.cpp holds the
// caption and geometry, state_text.cpp names the editor state; here the
// controls are wired to their handlers.
TFormZelmor::TFormZelmor(Platform& platform)
    : WindowControls(static_cast<ControlHost&>(*this)), VersionPrefix(std::string("Ver.") + kVersion + " - "), platform_(platform) {
    outerHeight_ = platform_.initialOuterHeight();
    createControls();
}

TFormZelmor::~TFormZelmor() = default;

FormModel::FormModel(Platform& platform) : TFormZelmor(platform) {
    ShowCommandStates(*this);
    wireHandlers();
}

std::unique_ptr<TFormZelmor> makeForm(Platform& platform) { return std::make_unique<FormModel>(platform); }

void FormModel::wireHandlers() {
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
        // a byte box holds two digits: clicked or entered, they are selected,
        // so that the two typed next replace them
        E_Byte[i]->onClick = [this, i] {
            E_ByteClick(i);
            E_Byte[i]->selectAll();
        };
        // leaving any byte box applies what was typed into it
        E_Byte[i]->onExit = [this, i] {
            ByteBoxLeft(i);
            E_Byte28Exit();
        };
        E_Byte[i]->onMouseMove = [this] { E_Byte0MouseMove(); };
        // a box reached by the keyboard is selected, as a click selects it
        E_Byte[i]->onEnter = [this, i] {
            if (SelectedByte != i + 1) E_ByteClick(i);
            E_Byte[i]->selectAll();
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

}  // namespace zelmor
