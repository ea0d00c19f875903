// The window model's own rules: every control by its name, the two setter
// habits, focus order, failures caught only at the outermost event, scaling.
#include "form/window.h"
#include "form/keys.h"
#include "form/headless_platform.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelmor {
namespace {

// A form as makeForm leaves it, with start not yet called; a test that needs a started window
// calls start itself. The order of the members matters: the platform takes the directory's path
// and the form is made from the platform, so each must be declared after what it uses, and they
// are destroyed in the reverse order.
struct FormFixture : ::testing::Test {
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
};

// Builds the full list of names the form must answer to: 44 written out, 40 byte boxes, 24 names
// from the eight bit rows and 24 L_SCode labels, 132 together. A control added to the form or
// taken from it means changing this list and both counts in the test below.
std::vector<std::string> designNames() {
    std::vector<std::string> names = {"MainMenu1",
                                      "Exit1",
                                      "Backtostandard1",
                                      "Copy1",
                                      "Zelmor2",
                                      "Help1",
                                      "StatusBar1",
                                      "Timer1",
                                      "OpenDialog1",
                                      "XPManifest1",
                                      "RichEdit1",
                                      "Error",
                                      "Edit2",
                                      "Button2",
                                      "SendAS",
                                      "Edit3",
                                      "Label35",
                                      "Label38",
                                      "ComboBox1",
                                      "ComboBox2",
                                      "ComboBox3",
                                      "_resolutionbyte1",
                                      "_resolutionbyte2",
                                      "Label30",
                                      "Edit1",
                                      "Edit7",
                                      "Label23",
                                      "LResResult1",
                                      "Label26",
                                      "Label27",
                                      "Edit6",
                                      "Edit5",
                                      "LResResult2",
                                      "Label32",
                                      "Label36",
                                      "Label37",
                                      "Label20",
                                      "Label21",
                                      "Label24",
                                      "Label1",
                                      "Label33",
                                      "Label34",
                                      "Label19",
                                      "Label22"};
    for (int i = 0; i < 40; ++i) names.push_back("E_Byte" + std::to_string(i));
    // Three controls per bit: n = 3 gives CB3, Label6 and Label14. The two label runs, 3 to 10 and
    // 11 to 18, leave out the label numbers written out above, so no name comes twice.
    for (int n = 0; n < 8; ++n) {
        names.push_back("CB" + std::to_string(n));
        names.push_back("Label" + std::to_string(3 + n));
        names.push_back("Label" + std::to_string(11 + n));
    }
    // The suffix is the bit's weight and not its index: k = 9 gives L_SCode512, and the last, k =
    // 23, gives L_SCode8388608.
    for (int k = 0; k < 24; ++k) names.push_back("L_SCode" + std::to_string(1u << k));
    return names;
}

TEST_F(FormFixture, EveryDesignControlIsReachableByItsName) {
    const auto names = designNames();
    ASSERT_EQ(names.size(), 132u);
    // The set drops duplicates, so a name listed twice in place of a forgotten one fails here
    // although the plain count still comes to 132.
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 132u);
    for (const auto& name : names) {
        const Control* c = form.control(name);
        ASSERT_NE(c, nullptr) << name;
        // Asking the control for its own name catches a lookup that finds a control, but the wrong
        // one.
        EXPECT_EQ(c->name(), name);
    }
    // families point at the same controls as their names
    EXPECT_EQ(form.control("E_Byte28"), form.E_Byte[28]);
    EXPECT_EQ(form.control("CB3"), form.CB[3]);
    // The label number is the bit plus the start of its run: 11 + 3 for the bit caption, 3 + 3 for
    // the row caption.
    EXPECT_EQ(form.control("Label14"), form.BitCaption[3]);
    EXPECT_EQ(form.control("Label6"), form.RowCaption[3]);
    EXPECT_EQ(form.control("L_SCode512"), form.L_SCode[9]);
    EXPECT_EQ(form.control("NoSuchControl"), nullptr);
}

TEST_F(FormFixture, ControlKindsFollowTheirNames) {
    struct Row {
        const char* name;
        Kind kind;
    };
    for (const Row& row :
         {Row{"Edit2", Kind::EditBox}, Row{"E_Byte39", Kind::EditBox}, Row{"CB7", Kind::CheckBox},
          Row{"ComboBox3", Kind::ComboBox}, Row{"L_SCode1", Kind::Label}, Row{"StatusBar1", Kind::StatusBar},
          Row{"Help1", Kind::MenuItem}, Row{"Button2", Kind::Button}, Row{"RichEdit1", Kind::RichEdit},
          Row{"Timer1", Kind::Timer}, Row{"Error", Kind::Memo}})
        EXPECT_EQ(form.control(row.name)->kind(), row.kind) << row.name;
}

// The handler reads the text back from the box, so the new text must be stored before the handler
// runs. Three calls give two entries, since the second sets what is already there.
TEST_F(FormFixture, ChangedTextRunsTheChangeHandlerBeforeTheSetterReturns) {
    EditBox box(form, "Probe");
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text()); };
    box.setText("0A");
    box.setText("0A");  // the same text runs nothing
    box.setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"0A", ""}));
}

TEST_F(FormFixture, TextSetInsideTheChangeHandlerNests) {
    EditBox box(form, "Probe");
    std::vector<std::string> trace;
    box.onChange = [&] {
        trace.push_back("enter " + box.text());
        // The inner setText runs this same handler again before it returns. The comparison ends
        // the nesting: the second time round the text is 12345, so nothing more is set.
        if (box.text() == "3039d") box.setText("12345");
        trace.push_back("leave " + box.text());
    };
    box.setText("3039d");
    // Both leave entries read 12345, because the outer handler goes on after the inner one has
    // replaced the text. A handler that needs the text it was called for must copy it first.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 3039d", "enter 12345", "leave 12345", "leave 12345"}));
}

TEST_F(FormFixture, ChangedCheckStateRunsTheClickHandlerOnce) {
    int clicks = 0;
    // Takes the place of the form's own click handler, so the count shows the setter's calls and
    // nothing the form would do in answer.
    form.CB[3]->onClick = [&] { ++clicks; };
    form.CB[3]->setChecked(true);
    form.CB[3]->setChecked(true);
    EXPECT_EQ(clicks, 1);
    form.CB[3]->setChecked(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FormFixture, EverySetterThatChangesSomethingTellsTheObserverOnce) {
    std::vector<std::pair<std::string, Prop>> seen;
    // Changes to the window itself arrive with a null control, so an observer must test the
    // pointer before it asks for a name.
    form.observer = [&](Control* c, Prop p) { seen.emplace_back(c ? c->name() : "window", p); };
    form.Label35->setText("Byte 0");
    form.Label35->setText("Byte 0");
    form.E_Byte[4]->setFontColor(colors::Yellow);
    form.setClientWidth(940);
    form.ComboBox1->addItem("00 Off");
    form.ComboBox1->setItemIndex(0);
    form.ComboBox1->setItemIndex(0);
    // Seven setter calls, five reports: the repeated text and the repeated item index change
    // nothing and stay silent. Adding an item reports the items alone, with no word of the index.
    const std::vector<std::pair<std::string, Prop>> expected = {{"Label35", Prop::Text},
                                                                {"E_Byte4", Prop::FontColor},
                                                                {"window", Prop::ClientWidth},
                                                                {"ComboBox1", Prop::Items},
                                                                {"ComboBox1", Prop::ItemIndex}};
    EXPECT_EQ(seen, expected);
}

TEST_F(FormFixture, FocusRunsTheLeaveHandlerThenTheEnterHandler) {
    std::vector<std::string> trace;
    EditBox& a = *form.Edit1;
    EditBox& b = *form.Edit6;
    a.onEnter = [&] { trace.push_back("enter Edit1"); };
    a.onExit = [&] { trace.push_back("leave Edit1"); };
    // Records the focus from inside the handler: by the time Edit6 is entered, focused() must
    // already name it, and Edit1's leave handler must have run.
    b.onEnter = [&] { trace.push_back("enter Edit6, focus " + form.focused()->name()); };
    form.takeFocus(&a);
    form.takeFocus(&b);
    form.takeFocus(&b);  // already there: nothing runs
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Edit1", "leave Edit1", "enter Edit6, focus Edit6"}));
    form.takeFocus(form.Label35);  // a label takes no focus
    EXPECT_EQ(form.focused(), &b);
}

TEST_F(FormFixture, TabOrderWrapsAndPassesOverHiddenControls) {
    form.Edit2->setText(std::string(60, '0'));  // 30 bytes: every shown byte box holds one
    form.takeFocus(form.Edit2);
    form.moveFocus(false);  // back from the first control wraps to the lowest shown one
    EXPECT_EQ(form.focused(), form.CB[7]);
    form.moveFocus(true);
    EXPECT_EQ(form.focused(), form.Edit2);
    // reading order: the buttons right of the coding box, then the byte boxes
    form.moveFocus(true);
    EXPECT_EQ(form.focused(), form.Button2);
    form.moveFocus(true);
    EXPECT_EQ(form.focused(), form.SendAS);
    form.moveFocus(true);
    EXPECT_EQ(form.focused(), form.E_Byte[0]);
    // Jumps to the last shown byte box rather than tabbing through all thirty; the next step has
    // ten hidden boxes to pass over.
    form.takeFocus(form.E_Byte[29]);
    form.moveFocus(true);  // boxes 30..39 are hidden at design time
    EXPECT_EQ(form.focused(), form.Edit3);
}

// A toolkit hands a key to its widget only when userKey left it unspent.
TEST_F(FormFixture, UserKeySaysWhetherTheKeyIsSpent) {
    // One key press: the control that has the focus before it, whether userKey must call the key
    // spent, and the control that has the focus afterwards.
    struct Row {
        const char* name;
        const char* focus;
        int key;
        bool spent;
        const char* focusAfter;
    };
    const Row rows[] = {
        {"a letter goes on to the box", "Edit2", 'A', false, "Edit2"},
        {"Space goes on to an edit box", "Edit2", keys::Space, false, "Edit2"},
        {"Space clicks a check box", "CB3", keys::Space, true, "CB3"},
        {"Space clicks a button", "SendAS", keys::Space, true, "SendAS"},
        {"Tab moves the focus", "Edit2", keys::Tab, true, "Button2"},
        {"Down moves the focus", "Edit2", keys::Down, true, "Button2"},
        {"no coding: the byte boxes show nothing", "SendAS", keys::Tab, true, "CB0"},
        {"Insert only copies", "Edit2", keys::Insert, false, "Edit2"},
    };
    // Started with no arguments, so there is no coding. That is why Tab from SendAS lands on CB0
    // in the table, while the tab order test, with 30 bytes, goes from SendAS to E_Byte0.
    form.start({});
    int clicks = 0;
    form.SendAS->onClick = [&] { ++clicks; };
    form.CB[3]->onClick = [&] { ++clicks; };
    // Without an enter handler, giving CB3 the focus for its row runs no code of the form's; what
    // is counted comes from the key.
    form.CB[3]->onEnter = nullptr;
    for (const Row& row : rows) {
        clicks = 0;
        // The rows share one form, and some of them move the focus, so each row sets its own
        // starting point.
        form.userFocus(row.focus);
        EXPECT_EQ(form.userKey(row.key, false), row.spent) << row.name;
        EXPECT_EQ(form.focused()->name(), row.focusAfter) << row.name;
        // A click is due only for a Space that was spent. Space in Edit2 is left to the box and
        // must click nothing; on CB3 and SendAS it clicks once.
        EXPECT_EQ(clicks, row.key == keys::Space && row.spent ? 1 : 0) << row.name;
    }
    form.userKey(keys::Escape, false);  // closes the window
    EXPECT_TRUE(form.closed());
    // A closed window spends no key, not even Space, which clicked a button and a check box above.
    EXPECT_FALSE(form.userKey(keys::Space, false));
}

// The exception leaves the change handler, then setText, then the click handler, and is turned
// into a message at userClick. Had setText caught it, the click handler would have gone on and set
// afterSetter.
TEST_F(FormFixture, FailureIsReportedOnlyWhereTheEventStarted) {
    // a failure inside a handler run by a setter passes up through the setter
    EditBox& box = *form.Edit1;
    bool afterSetter = false;
    box.onChange = [] { throw std::runtime_error("'G1' is not a valid integer value"); };
    form.SendAS->onClick = [&] {
        box.setText("G1");
        afterSetter = true;
    };
    form.userClick("SendAS");
    EXPECT_FALSE(afterSetter);
    EXPECT_EQ(platform.takeMessages(), (std::vector<std::string>{"'G1' is not a valid integer value"}));
    // the program goes on: the next event runs
    form.SendAS->onClick = [&] { afterSetter = true; };
    form.userClick("SendAS");
    EXPECT_TRUE(afterSetter);
    // The first message was taken above, so an empty list here shows that the second click
    // reported nothing.
    EXPECT_TRUE(platform.takeMessages().empty());
}

TEST(Scaled, RoundsToNearestWithHalvesToEven) {
    struct Row {
        const char* name;
        float factor;
        double length;
        int expected;
    };
    const Row rows[] = {
        {"unit factor", 1.0f, 620, 620},
        {"371 pixels high, panel", 371.0f / 309.0f, 620, 744},
        {"371 pixels high, Label24", 371.0f / 309.0f, 17, 20},
        {"half rounds down to even", 1.5f, 15, 22},
        {"half rounds up to even", 1.5f, 17, 26},
    };
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    for (const Row& row : rows) {
        std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
        TFormZelmor& form = *formOwner;
        form.ScaleFactor = row.factor;
        EXPECT_EQ(form.Scaled(row.length), row.expected) << row.name;
    }
}

// The byte write-back keeps two digits per byte whatever the coding text and
// the byte count have come to: a byte whose first digit the text holds is
// written in place, a byte past its end is not added.
TEST(WriteSelectedByte, WritesOnlyBytesTheCodingHolds) {
    // SelectedByte counts from 1, unlike the E_Byte names: byte n starts at digit 2(n - 1).
    // Selecting 2 in 0A1B2C replaces 1B. Selecting 1 in the text "1" finds a first digit, so the
    // byte is written whole and the text grows to FF. Selecting 4 in 0A1B2C would start at digit
    // 6, past the end, so nothing is written even though the count says 24.
    struct Row {
        const char* name;
        const char* coding;
        int byteCount;
        int selected;
        const char* expected;
    };
    const Row rows[] = {
        {"a byte in the middle", "0A1B2C", 3, 2, "0AFF2C"},
        {"an emptied coding box left 1", "1", 3, 1, "FF"},
        {"a byte past the end of a stale count", "0A1B2C", 24, 4, "0A1B2C"},
        {"a byte beyond the byte count", "2", 0, 1, "2"},
    };
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    for (const Row& row : rows) {
        std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
        TFormZelmor& form = *formOwner;
        // The form is never started here. Guard, text, count and selection are set directly, which
        // allows pairs that disagree, such as a count of 24 over three bytes.
        form.StartupGuard = false;
        form.CodingText = row.coding;
        form.ByteCount = static_cast<std::uint8_t>(row.byteCount);
        form.SelectedByte = static_cast<std::uint8_t>(row.selected);
        form.WriteSelectedByte(0xFF);
        EXPECT_EQ(form.CodingText, row.expected) << row.name;
    }
}

}  // namespace
}  // namespace zelmor
