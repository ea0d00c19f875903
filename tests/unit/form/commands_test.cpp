#include "form/commands.h"

#include "form/window.h"
#include "form/headless_platform.h"
#include "form/keys.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

struct KeyCase {
    std::string name;
    int key;
    bool ctrl, shift;
    const char* expected;  // the command's id; "" for none
};

class CommandForKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CommandForKeyTable, RunsTheKeysCommand) {
    const KeyCase& c = GetParam();
    const Command* command = CommandForKey(c.key, c.ctrl, c.shift);
    if (!*c.expected) {
        EXPECT_EQ(command, nullptr);
        return;
    }
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(std::string(command->id), c.expected);
    EXPECT_NE(command->run, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandForKeyTable,
                         ::testing::Values(KeyCase{"PageDownNextByte", keys::PageDown, false, false, "NextByte"},
                                           KeyCase{"ShiftIgnoredOnPageDown", keys::PageDown, false, true, "NextByte"},
                                           KeyCase{"CtrlPageDownNothing", keys::PageDown, true, false, ""},
                                           KeyCase{"PageUpPreviousByte", keys::PageUp, false, false, "PreviousByte"},
                                           KeyCase{"DownNextControl", keys::Down, false, false, "FocusNext"},
                                           KeyCase{"CtrlDownSmallerFont", keys::Down, true, false, "FontDown"},
                                           KeyCase{"CtrlUpLargerFont", keys::Up, true, false, "FontUp"},
                                           KeyCase{"EnterAppliesView", keys::Enter, false, false, "Enter"},
                                           KeyCase{"CtrlEnterNothing", keys::Enter, true, false, ""},
                                           KeyCase{"InsertCopiesBinary", keys::Insert, false, false, "CopyBinary"},
                                           KeyCase{"F1Help", keys::F1, false, false, "Help1"},
                                           KeyCase{"EscapeHidesOrCloses", keys::Escape, false, false, "Escape"},
                                           KeyCase{"CtrlZUndoes", keys::Z, true, false, "Undo1"},
                                           KeyCase{"CtrlShiftZRedoes", keys::Z, true, true, "Redo1"},
                                           KeyCase{"CtrlYRedoes", keys::Y, true, false, "Redo1"},
                                           KeyCase{"TabIsTheControlsOwn", keys::Tab, false, false, ""},
                                           KeyCase{"LeftIsTheControlsOwn", keys::Left, false, false, ""},
                                           KeyCase{"PlainZNothing", keys::Z, false, false, ""}),
                         [](const auto& info) { return info.param.name; });

TEST(Commands, MenuItemsHaveCaptionsAndHandlers) {
    for (const char* item : {"Exit1", "Backtostandard1", "Copy1", "Zelmor2", "Help1", "Return1", "Undo1", "Redo1"}) {
        const Command* command = CommandById(item);
        ASSERT_NE(command, nullptr) << item;
        EXPECT_NE(std::string(command->caption), "") << item;
        EXPECT_NE(command->run, nullptr) << item;
    }
    EXPECT_EQ(CommandById(""), nullptr);
}

// The bar as a desktop's: File, Edit, View and Help, and nothing on the bar
// that runs at a touch; the window's own items (*) among the form's.
TEST(Commands, MenuBarKeepsItsOrder) {
    std::string bar;
    for (const MenuEntry& e : MenuBar()) bar += std::string(*e.in ? " " : "|") + e.id + (e.formMade ? "" : "*");
    EXPECT_EQ(bar,
              "|FileMenu1 OpenLabels1 Backtostandard1 Return1 ExportSheet1* Print1* Exit1"
              "|EditMenu1 Undo1 Redo1 Copy1 CopyBinary"
              "|ViewMenu1 CodingMap1* Overview1* ReviewChanges1* History1* NextByte PreviousByte FontUp FontDown"
              "|HelpMenu1 Help1 Zelmor2");
    for (const MenuEntry& e : MenuBar()) {
        EXPECT_NE(std::string(e.caption), "") << e.id;
        EXPECT_EQ(*e.in == '\0', e.command == nullptr) << e.id << ": the bar holds menus only";
    }
}

// Each entry has one letter to choose it by (Alt+F, then O), and no two
// entries of the bar or of one menu share their letter.
TEST(Commands, EveryEntryHasItsOwnLetter) {
    std::map<std::string, std::set<char>> letters;  // by the menu it is in
    for (const MenuEntry& e : MenuBar()) {
        std::string caption = e.caption;
        caption = caption.substr(0, caption.find('\t'));
        const std::size_t amp = caption.find('&');
        ASSERT_NE(amp, std::string::npos) << e.id;
        ASSERT_LT(amp + 1, caption.size()) << e.id;
        EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << e.id;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
        EXPECT_TRUE(letters[e.in].insert(letter).second) << e.id << " shares '" << letter << "' in " << e.in;
    }
}

// Every view beside the window opens by a key of its own, which no other
// command and none of FormKeyDown's keys take, nor one a desktop's text box
// keeps for itself (Ctrl+A, C, V, X, Z, Y, E, K, U: emacs keys on X11).
TEST(Commands, EveryViewHasAKeyOfItsOwn) {
    std::set<std::string> taken;
    for (const Command& c : Commands())
        for (const KeyStroke& k : c.strokes)
            if (k.ctrl && k.key >= 'A' && k.key <= 'Z') taken.insert(std::string("Ctrl+") + char(k.key));
    for (const char* usual : {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+E", "Ctrl+K", "Ctrl+U", "Ctrl+D", "Ctrl+F",
                              "Ctrl+N", "Ctrl+P", "Ctrl+Q", "Ctrl+S", "Ctrl+W", "Ctrl+R", "Ctrl+T"})
        taken.insert(usual);
    for (const char* view : {"CodingMap1", "Overview1", "ReviewChanges1", "History1"}) {
        const Command* c = CommandById(view);
        ASSERT_NE(c, nullptr) << view;
        EXPECT_TRUE(c->windowRuns()) << view;
        ASSERT_NE(std::string(c->keys), "") << view;
        EXPECT_TRUE(taken.insert(c->keys).second) << view << ": " << c->keys;
        EXPECT_NE(MenuText(c->caption, c).find(std::string("\t") + c->keys), std::string::npos) << view;
    }
}

// An item offered only when it applies stays in its menu, greyed, and comes
// alive when it is offered; the menu shows the keys of each item.
TEST(Commands, MenuLooksOfferedItemsGreyedNotGone) {
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    form.start({"0A1B", "PN1", "UNIT"});
    ASSERT_FALSE(form.Backtostandard1->visible());
    MenuItemLook restore = MenuLook(*form.Backtostandard1);
    EXPECT_TRUE(restore.visible);
    EXPECT_FALSE(restore.enabled);
    form.userClick("E_Byte0");
    form.userClick("CB0");
    ASSERT_TRUE(form.Backtostandard1->visible());
    restore = MenuLook(*form.Backtostandard1);
    EXPECT_TRUE(restore.visible);
    EXPECT_TRUE(restore.enabled);
    EXPECT_EQ(MenuLook(*form.Help1).text, "&Help\tF1");
    EXPECT_EQ(MenuLook(*form.Undo1).text, "&Undo\tCtrl+Z");
    EXPECT_EQ(MenuLook(*static_cast<MenuItem*>(form.control("NextByte"))).text, "&Next byte\tPage Down");
    EXPECT_EQ(MenuLook(*form.Exit1).text, "E&xit");
}

// Undo and Redo can be chosen as the history allows; Ctrl+Z and Ctrl+Y reach
// the window from every view.
TEST(Commands, UndoAndRedoFollowTheHistory) {
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    EXPECT_FALSE(form.Undo1->enabled());
    EXPECT_FALSE(form.Redo1->enabled());
    form.History.record("0000", "0100", false);
    ShowCommandStates(form);
    EXPECT_TRUE(form.Undo1->enabled());
    EXPECT_FALSE(form.Redo1->enabled());
    for (const Command& c : Commands())
        EXPECT_EQ(c.everyWindow, std::string(c.id) == "Undo1" || std::string(c.id) == "Redo1") << c.id;
}

// A byte box holds two digits: a click on it, or the keyboard entering it,
// asks for them to be selected, so that the next two typed replace them.
TEST(Commands, ByteBoxAsksForItsDigitsSelected) {
    ScratchDir dir;
    HeadlessPlatform platform{dir.path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
    form.start({"0A1B2C", "PN1", "UNIT"});
    std::vector<std::string> selected;
    form.observer = [&](Control* c, Prop p) {
        if (c && p == Prop::SelectAll) selected.push_back(c->name());
    };
    form.userClick("E_Byte1");
    EXPECT_EQ(selected, std::vector<std::string>({"E_Byte1", "E_Byte1"}));  // entered, then clicked
    selected.clear();
    form.userClick("E_Byte1");
    EXPECT_EQ(selected, std::vector<std::string>({"E_Byte1"}));
    selected.clear();
    form.userKey(keys::PageDown, false);
    EXPECT_EQ(selected, std::vector<std::string>({"E_Byte2"}));
}

// The user guide's key list is the table's, word for word.
TEST(Commands, UserGuideListsTheKeysOfTheTable) {
    std::ifstream in(std::string(ZELMOR_SOURCE_DIR) + "/docs/user-guide.md");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(KeyTableMarkdown()), std::string::npos) << "docs/user-guide.md should hold:\n"
                                                                      << KeyTableMarkdown();
}

TEST(Commands, HelpListsEveryKey) {
    const std::string lines = KeyHelpLines();
    // Only the presence of each name is checked, not its order or its explanation. "Ctrl+Z" is no
    // part of "Ctrl+Shift+Z", so both have to be there.
    for (const char* key : {"Page Up", "Ctrl+Z", "Ctrl+Shift+Z", "Left, Right", "Insert", "F1", "Escape", "Ctrl+L"})
        EXPECT_NE(lines.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace zelmor
