// The coding history's bound, on its own and through the window's keys.
#include "form/window.h"
#include "form/keys.h"
#include "form/headless_platform.h"
#include "form/history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zelmor {
namespace {

TEST(CodingHistory, KeepsTheNewestThousandSteps) {
    CodingHistory history;
    for (int i = 0; i < 1100; ++i) history.record("c" + std::to_string(i), "c" + std::to_string(i + 1), false);
    EXPECT_EQ(history.undoSteps(), CodingHistory::kLimit);
    std::string current = "c1100";
    int undone = 0;
    while (auto back = history.undo(current)) {
        current = *back;
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    // the oldest hundred steps were let go
    EXPECT_EQ(current, "c100");
    EXPECT_EQ(history.redoSteps(), 1000u);
}

struct WindowHistory : ::testing::Test {
    HeadlessPlatform platform{std::filesystem::temp_directory_path()};
    std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
    TFormZelmor& form = *formOwner;
};

TEST_F(WindowHistory, ChangesBeyondTheBoundUndoToTheThousandthFromLast) {
    form.start({"0A1B", "PN1", "UNIT"});
    // each pasted coding is one step once the focus leaves the coding box
    std::vector<std::string> codings{form.Edit2->text()};
    for (int i = 0; i < 1050; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", 0x1000 + i);
        form.userPaste("Edit2", text);
        form.userFocus("E_Byte0");
        codings.emplace_back(text);
    }
    for (int i = 0; i < 1100; ++i) form.userKey(keys::Z, true);
    EXPECT_EQ(form.Edit2->text(), codings[50]);
    EXPECT_FALSE(form.Undo1->enabled());
    EXPECT_TRUE(form.Redo1->enabled());
    for (int i = 0; i < 1100; ++i) form.userKey(keys::Z, true, true);
    EXPECT_EQ(form.Edit2->text(), codings.back());
    EXPECT_FALSE(form.Redo1->enabled());
}

}  // namespace
}  // namespace zelmor
