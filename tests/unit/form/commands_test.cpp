#include "form/commands.h"

#include "form/window.h"
#include "form/headless_platform.h"
#include "form/keys.h"
#include "tests/unit/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

// The bar as the window has always shown it: the form's items, its Edit
// menu among them, then File and View with the items the window runs.
TEST(Commands, MenuBarKeepsItsOrder) {
    std::string bar;
    for (const MenuEntry& e : MenuBar()) bar += std::string(*e.in ? " " : "|") + e.id + (e.formMade ? "" : "*");
    EXPECT_EQ(bar,
              "|Exit1|EditMenu1 Undo1 Redo1|Backtostandard1|Copy1|Return1|Zelmor2|Help1"
              "|FileMenu1* ExportSheet1* Print1*|ViewMenu1* CodingMap1* Overview1* ReviewChanges1* History1*");
    for (const MenuEntry& e : MenuBar()) EXPECT_NE(std::string(e.caption), "") << e.id;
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
    for (const char* key : {"Page Up", "Ctrl+Z", "Ctrl+Shift+Z", "Left, Right", "Insert", "F1", "Escape", "Ctrl+L"})
        EXPECT_NE(lines.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace zelmor
