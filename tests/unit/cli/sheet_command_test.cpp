#include "cli/sheet_command.h"

#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor::cli {
namespace {

struct SheetArgsCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;  // "" when the arguments make a command
};

class SheetArgs : public testing::TestWithParam<SheetArgsCase> {};

TEST_P(SheetArgs, ParseOrSayWhy) {
    const SheetArgsCase& c = GetParam();
    std::string error;
    try {
        ParseSheetCommand(c.args);
    } catch (const UsageError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SheetArgs,
    testing::Values(
        SheetArgsCase{"pdf", {"--sheet", "0310", "--labels", "a.xpl", "-o", "s.PDF"}, ""},
        SheetArgsCase{
            "html_with_received", {"--sheet", "0310", "--labels", "a.xpl", "--received", "0300", "-o", "s.html"}, ""},
        SheetArgsCase{"no_labels", {"--sheet", "0310", "-o", "s.pdf"}, "--sheet needs --labels FILE"},
        SheetArgsCase{"no_output", {"--sheet", "0310", "--labels", "a.xpl"}, "--sheet needs -o OUT.pdf or -o OUT.html"},
        SheetArgsCase{"other_output",
                      {"--sheet", "0310", "--labels", "a.xpl", "-o", "s.txt"},
                      "-o names a .pdf or .html file, not s.txt"},
        SheetArgsCase{"second_coding",
                      {"--sheet", "0310", "0311", "--labels", "a.xpl", "-o", "s.pdf"},
                      "--sheet takes one coding, not also 0311"},
        SheetArgsCase{"value_missing", {"--sheet", "0310", "--labels"}, "--labels needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetArgs, HostArgumentsAfterDoubleDashAreNoCommand) {
    EXPECT_TRUE(IsSheetCommand({"--sheet", "0310"}));
    EXPECT_FALSE(IsSheetCommand({"--", "--sheet"}));
}

}  // namespace
}  // namespace zelmor::cli
