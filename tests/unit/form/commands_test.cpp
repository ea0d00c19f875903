#include "form/commands.h"

#include "form/form_model.h"
#include "form/keys.h"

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
    void (TFormZelmor::*expected)();  // null: no command
};

class CommandForKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CommandForKeyTable, RunsTheKeysCommand) {
    const KeyCase& c = GetParam();
    const Command* command = CommandForKey(c.key, c.ctrl, c.shift);
    if (!c.expected) {
        EXPECT_EQ(command, nullptr);
        return;
    }
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->run == c.expected);
}

using F = TFormZelmor;
INSTANTIATE_TEST_SUITE_P(
    Keys, CommandForKeyTable,
    ::testing::Values(KeyCase{"PageDownNextByte", keys::PageDown, false, false, &F::SelectNextByte},
                      KeyCase{"ShiftIgnoredOnPageDown", keys::PageDown, false, true, &F::SelectNextByte},
                      KeyCase{"CtrlPageDownNothing", keys::PageDown, true, false, nullptr},
                      KeyCase{"PageUpPreviousByte", keys::PageUp, false, false, &F::SelectPreviousByte},
                      KeyCase{"DownNextControl", keys::Down, false, false, &F::FocusNextControl},
                      KeyCase{"CtrlDownSmallerFont", keys::Down, true, false, &F::fontsizeDown},
                      KeyCase{"CtrlUpLargerFont", keys::Up, true, false, &F::fontsizeUp},
                      KeyCase{"EnterAppliesView", keys::Enter, false, false, &F::EnterKey},
                      KeyCase{"CtrlEnterNothing", keys::Enter, true, false, nullptr},
                      KeyCase{"InsertCopiesBinary", keys::Insert, false, false, &F::CopyCodingAsBinary},
                      KeyCase{"F1Help", keys::F1, false, false, &F::Help1Click},
                      KeyCase{"EscapeHidesOrCloses", keys::Escape, false, false, &F::EscapeKey},
                      KeyCase{"CtrlZUndoes", keys::Z, true, false, &F::Undo1Click},
                      KeyCase{"CtrlShiftZRedoes", keys::Z, true, true, &F::Redo1Click},
                      KeyCase{"CtrlYRedoes", keys::Y, true, false, &F::Redo1Click},
                      KeyCase{"TabIsTheControlsOwn", keys::Tab, false, false, nullptr},
                      KeyCase{"LeftIsTheControlsOwn", keys::Left, false, false, nullptr},
                      KeyCase{"PlainZNothing", keys::Z, false, false, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST(Commands, MenuItemsHaveCaptionsAndHandlers) {
    for (const char* item : {"Exit1", "Backtostandard1", "Copy1", "Zelmor2", "Help1", "Return1", "Undo1", "Redo1"}) {
        const Command* command = CommandOfItem(item);
        ASSERT_NE(command, nullptr) << item;
        EXPECT_NE(std::string(command->caption), "") << item;
        EXPECT_NE(command->run, nullptr) << item;
    }
    EXPECT_EQ(CommandOfItem(""), nullptr);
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
