#include "core/file_io.h"
#include "form/commands.h"
#include "form/form_model.h"
#include "core/version.h"
#include "core/texts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zelmor {

namespace {

// Font sizes the window's font may take by Ctrl+Up/Down. The rows of the form
// keep their places, so above 10 points the grown bit rows and byte boxes
// would run into the rows below them.
constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 10;
constexpr int kDesignFont = 9;
// Each point above the design size gives a text box two more pixels.
constexpr int kPixelsPerPoint = 2;

}  // namespace

void FormModel::Exit1Click() {
    Close();
}

std::string FormModel::HelpText() const {
    return "Zelmor edits the coding of a control module. This help has the keyboard: Space and Shift+Space "
           "page through it, Home and End go to its start and end, Escape hides it.\n\n"
           "Coding box: type hexadecimal byte pairs (long coding, up to 40 bytes) or a decimal short coding.\n"
           "  Shorthands (when the host passed no coding): 12345+ or +1234 short coding;\n"
           "  3039d hexadecimal 3039 as decimal digits (012345); 255h decimal 255 as hexadecimal (FF).\n"
           "Byte boxes: click to select a byte, type two hexadecimal digits over it and leave the box to apply them.\n"
           "Bit boxes: click a bit to switch it. Binary view: type the digits of the byte or field, then Enter.\n"
           "Drop-down lists set whole fields; value boxes take a decimal value, then Enter.\n"
           "A changed coding is returned to the host when the window closes.\n"
           "Menus: Alt and the underlined letter (Alt+F File, Alt+E Edit, Alt+V View, Alt+H Help).\n\n"
           "Keys:\n" +
           KeyHelpLines();
}

// The help takes the keyboard, so that it is read (Space, Home, End) and
// hidden (Escape) by keys; what it covers is out of reach while it shows.
void FormModel::Help1Click() {
    if (!RichEditShown && focused() != RichEdit1) focusBeforeHelp_ = focused() ? focused() : activeControl();
    RichEdit1->setText(HelpText());
    RichEdit1->setVisible(true);
    RichEditShown = true;
    if (shown())
        takeFocus(RichEdit1);
    else
        setActiveControl(RichEdit1);
}

// Hiding the help gives the keyboard back where it was, when the help had it.
void FormModel::HideHelp() {
    const bool hadFocus = focused() == RichEdit1 || activeControl() == RichEdit1;
    RichEdit1->setVisible(false);
    RichEditShown = false;
    Control* back = std::exchange(focusBeforeHelp_, nullptr);
    if (!hadFocus) return;
    const std::vector<Control*> stops = focusStops();
    if (!back || std::find(stops.begin(), stops.end(), back) == stops.end())
        back = stops.empty() ? nullptr : stops.front();
    if (back) takeFocus(back);
}

bool OpensLabelsByHand(const TFormZelmor& f) {
    // Button2 where start-up left it; in a host's window only while no label
    // file was found, or a short coding's list opener shows
    return f.Button2->visible() || !f.LabelFileFound || f.Label21->visible();
}

void FormModel::OpenLabelsCommand() {
    if (!OpensLabelsByHand(*this)) {
        StatusBar1->setPanelText(0,
                                 "The host's label file is open: a label file is opened by hand without a host, "
                                 "or where none was found.");
        return;
    }
    if (ApplyPendingEdit()) Button2Click();
}

namespace {

// The window's font moves with every view of the coding, Edit2 included, so
// the reduction that follows a difference between the two never starts here.
void changeFonts(FormModel& f, int delta) {
    const int next = f.fontSize() + delta;
    if (next < kSmallestFont || next > kLargestFont) return;
    // text boxes grow with the font above the design size and shrink back to it
    const int larger = std::max(next, f.fontSize());
    const int grow = larger > kDesignFont ? delta * kPixelsPerPoint : 0;
    f.setFontSize(next);
    for (const auto& c : f.controls()) {
        const Kind kind = c->kind();
        if (kind != Kind::EditBox && kind != Kind::Label && kind != Kind::ComboBox && kind != Kind::CheckBox &&
            kind != Kind::RichEdit)
            continue;
        c->setFontSize(std::max(c->fontSize() + delta, 1));
        if (kind == Kind::EditBox || kind == Kind::ComboBox || kind == Kind::Label) c->setHeight(c->height() + grow);
    }
}

}  // namespace

void FormModel::fontsizeUp() {
    changeFonts(*this, +1);
}
void FormModel::fontsizeDown() {
    changeFonts(*this, -1);
}

// The clipboard text of a return, without returning anything to the host.
void FormModel::Copy1Click() {
    platform_.setClipboard(ShortCodingMode ? ShortCodingClipboardText() : Edit2->text());
}

void FormModel::Zelmor2Click() {
    platform_.showInformation(texts::AboutTitle, std::string(texts::AboutText) + kVersion);
}

void FormModel::Backtostandard1Click() {
    if (InitialCoding.empty()) return;
    Edit2->setText(InitialCoding);
    Backtostandard1->setVisible(false);
    // the refresh says so when the coding differs, and nothing takes it back
    if (StatusBar1->panelText(0) == texts::CodingChanged) StatusBar1->setPanelText(0, texts::CodingRestored);
}

// From 959 pixels on the field lists follow the bit rows, below they sit on
// fixed rows: a resize across that width places the shown lists again. The
// bit rows keep what the refresh showed.
void FormModel::FormResize() {
    if (StartupGuard || ShortCodingMode) return;
    ComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    for (int k = 0; k < 3; ++k) {
        if (!combos[k]->visible()) continue;
        bool rows[16];
        for (int n = 0; n < 8; ++n) {
            rows[n] = CB[n]->visible();
            rows[8 + n] = RowCaption[n]->visible();
        }
        ComboBoxOn(lists::List1 + k);
        for (int n = 0; n < 8; ++n) {
            CB[n]->setVisible(rows[n]);
            RowCaption[n]->setVisible(rows[8 + n]);
        }
    }
}

bool TFormZelmor::StopRequested() const {
    return !StaleStopFile && IsRegularFile(platform_.programDir() / "stop-rpk.txt");
}

// The host asks the editor to finish by creating the stop file.
void FormModel::Timer1Timer() {
    const auto stop = platform_.programDir() / "stop-rpk.txt";
    // the undeletable file of an earlier run counts again once it is gone
    if (StaleStopFile && !IsRegularFile(stop)) StaleStopFile = false;
    if (!StopRequested()) return;
    DeleteFileQuietly(stop);
    closingForHost_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{closingForHost_};
    Close();
}

// A click into a value box selects it whole, so a new value is typed over the old.
void FormModel::Edit1Click() {
    Edit1->selectAll();
}
void FormModel::Edit3Click() {
    Edit3->selectAll();
}

// Button2 opens a short-coding list too, but a host hides it.
void FormModel::Label21Click() {
    if (ShortCodingMode) Button2Click();
}

void FormModel::Edit2Enter() {
    Edit2->selectAll();
}
void FormModel::Edit2Exit() {}

// Only a bit box the user enters may change the coding when clicked.
void FormModel::CBEnter() {
    BitEntryMode = true;
}

void FormModel::Button3Click() {}
void FormModel::LinkClick() {}

}  // namespace zelmor
