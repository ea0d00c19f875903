/*
 * Checks which argument lists ParseSheetCommand accepts, with the exact message for each refusal,
 * and which print queue names QueueNameFault lets through. Both tables write "accepted" as an
 * empty text, so one comparison covers good and bad rows alike. The two plain tests look at what
 * the tables drop: the queue held in the parsed command, and whether IsSheetCommand takes the
 * arguments for a sheet command at all.
 */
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

// The parsed command is thrown away here; a row only tells whether parsing went through. What the
// command holds is looked at in PrintTakesTheQueueByName.
TEST_P(SheetArgs, ParseOrSayWhy) {
    const SheetArgsCase& c = GetParam();
    // Stays empty when nothing is thrown, which is what an accepted row expects.
    std::string error;
    try {
        ParseSheetCommand(c.args);
    } catch (const UsageError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
}

// The name after --print may be left out: followed by "--labels", --print takes no name and the
// option is read as usual. An empty text does count as a name and is refused. In the refusal of a
// name with a control character, that byte is shown as "?", so the message itself carries none.
// The ending of the output file is matched in any letter case, as "s.PDF" shows.
INSTANTIATE_TEST_SUITE_P(
    Commands, SheetArgs,
    testing::Values(
        SheetArgsCase{"pdf", {"--sheet", "0310", "--labels", "a.xpl", "-o", "s.PDF"}, ""},
        SheetArgsCase{
            "html_with_received", {"--sheet", "0310", "--labels", "a.xpl", "--received", "0300", "-o", "s.html"}, ""},
        SheetArgsCase{"no_labels", {"--sheet", "0310", "-o", "s.pdf"}, "--sheet needs --labels FILE"},
        SheetArgsCase{"no_output",
                      {"--sheet", "0310", "--labels", "a.xpl"},
                      "--sheet needs -o OUT.pdf, -o OUT.html or --print [QUEUE]"},
        SheetArgsCase{"print_to_default_queue", {"--sheet", "0310", "--labels", "a.xpl", "--print"}, ""},
        SheetArgsCase{"print_queue_left_out_before_option", {"--sheet", "0310", "--print", "--labels", "a.xpl"}, ""},
        SheetArgsCase{"print_and_output",
                      {"--sheet", "0310", "--labels", "a.xpl", "--print", "q", "-o", "s.pdf"},
                      "--print sends the sheet to a print queue: it takes no -o"},
        SheetArgsCase{"print_empty_queue",
                      {"--sheet", "0310", "--labels", "a.xpl", "--print", ""},
                      "--print needs a queue's name, not an empty text"},
        SheetArgsCase{"print_queue_with_control",
                      {"--sheet", "0310", "--labels", "a.xpl", "--print", "pdf\x1b[2J"},
                      "--print pdf?[2J: a queue's name holds no control characters"},
        SheetArgsCase{"other_output",
                      {"--sheet", "0310", "--labels", "a.xpl", "-o", "s.txt"},
                      "-o names a .pdf or .html file, not s.txt"},
        SheetArgsCase{"second_coding",
                      {"--sheet", "0310", "0311", "--labels", "a.xpl", "-o", "s.pdf"},
                      "--sheet takes one coding, not also 0311"},
        SheetArgsCase{"value_missing", {"--sheet", "0310", "--labels"}, "--labels needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares its suite name with the table above, whose tests run as Commands/SheetArgs; a filter of
// SheetArgs.* finds only the plain tests.
TEST(SheetArgs, PrintTakesTheQueueByName) {
    const sheet::Command c = ParseSheetCommand({"--sheet", "0310", "--labels", "a.xpl", "--print", "Office_2"});
    EXPECT_TRUE(c.print);
    EXPECT_EQ(c.queue, "Office_2");
    // With no name given the queue stays empty, and that is how the default queue is told from a
    // named one.
    EXPECT_TRUE(ParseSheetCommand({"--sheet", "0310", "--labels", "a.xpl", "--print"}).queue.empty());
}

// A queue's name chooses a queue and nothing else: no other server, no
// instance, no path, no part of an address.
struct QueueCase {
    const char* name;
    std::string queue;
    bool windows;
    const char* fault;  // "" when the name may be used
};

class QueueName : public testing::TestWithParam<QueueCase> {};

// The platform is an argument, so both sets of rules are tested wherever the tests run.
TEST_P(QueueName, IsUsedOrRefused) {
    EXPECT_EQ(QueueNameFault(GetParam().queue, GetParam().windows), GetParam().fault);
}

// The length limit is tried on both sides: 127 characters pass, 128 do not. A dot is refused in
// front but allowed further on, as in "HP-4.0_a". A line end is reported as a control character,
// not as a blank. With the Windows flag set, blanks are allowed, while control characters stay
// refused.
INSTANTIATE_TEST_SUITE_P(
    Sheet, QueueName,
    testing::Values(QueueCase{"plain", "Office_2", false, ""}, QueueCase{"dots_and_dashes", "HP-4.0_a", false, ""},
                    QueueCase{"longest", std::string(127, 'q'), false, ""},
                    QueueCase{"too_long", std::string(128, 'q'), false, "a queue's name is at most 127 characters"},
                    QueueCase{"other_server", "pdf@example.org", false, "a queue's name holds none of / \\ ? ' \" # @ %"},
                    QueueCase{"instance_or_path", "pdf/../x", false, "a queue's name holds none of / \\ ? ' \" # @ %"},
                    QueueCase{"address_part", "pdf?x=1", false, "a queue's name holds none of / \\ ? ' \" # @ %"},
                    QueueCase{"escaped_address", "pdf%2Fx", false, "a queue's name holds none of / \\ ? ' \" # @ %"},
                    QueueCase{"shell", "pdf;rm", false, ""},  // no shell ever reads it
                    QueueCase{"parent", "..", false, "a queue's name does not begin with - or ."},
                    QueueCase{"blank", "my pdf", false, "a queue's name holds no blanks"},
                    QueueCase{"not_ascii", "B\xc3\xbcro", false, "a queue's name holds only ASCII letters, digits and signs"},
                    QueueCase{"control", "pdf\nx", false, "a queue's name holds no control characters"},
                    QueueCase{"windows_blanks", "Microsoft Print to PDF", true, ""},
                    QueueCase{"windows_control", "a\x1b[31m", true, "a queue's name holds no control characters"}),
    [](const testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST(SheetArgs, HostArgumentsAfterDoubleDashAreNoCommand) {
    // Neither labels nor an output is given, and it still counts as a sheet command: the question
    // is which command is meant, and ParseSheetCommand is left to say what it lacks.
    EXPECT_TRUE(IsSheetCommand({"--sheet", "0310"}));
    EXPECT_FALSE(IsSheetCommand({"--", "--sheet"}));
}

}  // namespace
}  // namespace zelmor::cli
