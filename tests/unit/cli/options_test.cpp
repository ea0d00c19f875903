/*
 * Pins how Parse reads an argument list against a table of options, how Asks spots a command and
 * how HelpText lays the table out. One table, kOptions, serves two doors that differ in how they
 * treat dashes and word their refusals. The parse cases go through reading(), which turns a result
 * or a UsageError into one string, so a row states its outcome as plain text. The help tests
 * change a copy of a door, because the doors are constants.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor::cli {
namespace {

// The brackets make the quoting visible: in "unknown option <--file=>" the part inside went
// through the door's quote function. kDash sets none, and its messages show the argument bare.
std::string bracketed(const std::string& text) {
    return "<" + text + ">";
}

// A door with one option of each kind; its twin reads every "-x" as an option.
constexpr Option kOptions[] = {
    {.name = "--run",
     .help = "Runs it.\n  indented",
     .usage = "FILE\n[--mode a|b]",
     .command = true,
     .again = "%1 and %2 cannot be combined"},
    {.name = "--check", .argument = "WHAT", .help = "Checks.", .command = true, .again = "one --check"},
    {.name = "--file", .argument = "FILE", .help = "the file", .needs = "a file name", .joined = true},
    {.name = "--mode", .argument = "a|b", .help = "the mode", .choice = true},
    {.name = "--paper", .argument = "a4|letter", .choice = true, .anyCase = true},
    {.name = "--id", .argument = "ID", .notEmpty = "an identification"},
    {.name = "--help", .help = "show this", .alias = "-h", .stops = true},
    {.name = "--", .help = "the rest are operands"},
};
// Leaves dashes, unknown and operand at their defaults: "-x" is then an operand and an unknown
// option gets the stock message.
constexpr Door kLong{.program = "prog", .options = kOptions, .quote = bracketed};
// The span counts rows from the front, so "--" must stay the last row of kOptions; a row added
// before it would drop another option from this door.
constexpr Door kDash{.program = "prog",
                     .options = std::span<const Option>(kOptions, 7),  // no "--" row
                     .dashes = Dashes::Dash,
                     .unknown = "% is not for prog",
                     .operand = "prog takes no %"};

struct Case {
    const char* name;
    const Door* door;
    std::vector<std::string> args;
    std::string read;  // "name=value ..." then "| operands", or the message
};

// An option with no value still writes its "=", so "--help" alone reads "--help= |". The bar is
// written even when no operand follows.
std::string reading(const Door& door, const std::vector<std::string>& args) {
    try {
        const Parsed p = Parse(door, args);
        std::string out;
        // spelled is what was typed, not the row's name: the alias gives "-h=", not "--help=".
        for (const Given& g : p.given) out += g.spelled + "=" + g.value + " ";
        out += "|";
        for (const std::string& o : p.operands) out += " " + o;
        return out;
    } catch (const UsageError& e) {
        return e.what();
    }
}

class ParseTable : public testing::TestWithParam<Case> {};

TEST_P(ParseTable, ReadsOrSaysWhy) {
    const Case& c = GetParam();
    EXPECT_EQ(reading(*c.door, c.args), c.read);
}

// The text for a second command comes from the row of the later one: "--run --check" gives the
// wording of --check, and does so before its missing value is noticed. In "%1 and %2" the earlier
// command comes first. A joined value is cut at the first "=", so "--file=a=b" gives "a=b".
INSTANTIATE_TEST_SUITE_P(
    Doors, ParseTable,
    testing::Values(
        Case{"options_and_operands_in_order",
             &kLong,
             {"x", "--file", "f", "y", "--mode", "b"},
             "--file=f --mode=b | x y"},
        Case{"value_may_look_like_an_option", &kLong, {"--file", "--mode"}, "--file=--mode |"},
        Case{"joined_value", &kLong, {"--file=a=b"}, "--file=a=b |"},
        Case{"joined_without_value_is_unknown", &kLong, {"--file="}, "unknown option <--file=>"},
        Case{"joined_only_where_the_table_says", &kLong, {"--mode=a"}, "unknown option <--mode=a>"},
        Case{"single_dash_is_an_operand", &kLong, {"-x", "-"}, "| -x -"},
        Case{"alias_is_an_option_anyway", &kLong, {"-h"}, "-h= |"},
        Case{"end_marker", &kLong, {"--", "--file", "--"}, "| --file --"},
        Case{"missing_value", &kLong, {"--mode"}, "--mode needs a value"},
        Case{"missing_value_in_the_tables_words", &kLong, {"--file"}, "--file needs a file name"},
        Case{"choice_refused", &kLong, {"--mode", "A"}, "--mode is a or b, not <A>"},
        Case{"choice_in_any_case", &kLong, {"--paper", "Letter"}, "--paper=Letter |"},
        Case{"choice_in_any_case_said_in_capitals", &kLong, {"--paper", "b5"}, "--paper is a4 or letter, not <B5>"},
        Case{"empty_refused", &kLong, {"--id", ""}, "--id needs an identification"},
        Case{"first_fault_wins", &kLong, {"--bogus", "--mode"}, "unknown option <--bogus>"},
        Case{"second_command", &kLong, {"--run", "--run"}, "--run and --run cannot be combined"},
        Case{"other_second_command", &kLong, {"--check", "a", "--run"}, "--check and --run cannot be combined"},
        Case{"second_command_said_before_its_value", &kLong, {"--run", "--check"}, "one --check"},
        Case{"stops", &kLong, {"--help", "--bogus"}, "--help= |"},
        Case{"dash_unknown", &kDash, {"-x"}, "-x is not for prog"},
        Case{"dash_double_dash_is_unknown", &kDash, {"--"}, "-- is not for prog"},
        Case{"dash_operand_refused", &kDash, {"--file", "f", "y"}, "prog takes no y"},
        Case{"dash_lone_dash_is_an_operand", &kDash, {"-"}, "prog takes no -"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Asks, ACommandBeforeTheEndMarker) {
    EXPECT_TRUE(Asks(kLong, {"x", "--check", "a"}));
    // --file is in the table, but its row is not marked as a command.
    EXPECT_FALSE(Asks(kLong, {"--file", "f"}));
    EXPECT_FALSE(Asks(kLong, {"--", "--run"}));
}

TEST(HelpText, EachLayoutFromTheTable) {
    Door list = kLong;
    // Starts at the third row, so --file and --mode must stay next to each other there.
    list.options = std::span<const Option>(kOptions + 2, 2);
    list.heading = "Usage: prog\n\n";
    list.footer = "\n";
    EXPECT_EQ(HelpText(list),
              "Usage: prog\n\n"
              "Options:\n"
              "  --file FILE  the file\n"
              "  --mode a|b   the mode\n"
              "\n");
    // Here usage stands in for argument, and its second line is set under the option's name. Rows
    // not marked as commands are left out.
    Door commands = kLong;
    commands.layout = HelpLayout::Commands;
    commands.heading = "Commands:\n";
    EXPECT_EQ(HelpText(commands),
              "Commands:\n"
              "  prog --run FILE\n"
              "       [--mode a|b]\n"
              "      Runs it.\n"
              "        indented\n"
              "  prog --check WHAT\n"
              "      Checks.\n");
    // Rows without an argument are left out, --run among them, since it has only a usage. The
    // heading follows the usage line instead of leading the text.
    Door synopsis = kLong;
    synopsis.layout = HelpLayout::Synopsis;
    synopsis.operands = "FILE ...";
    synopsis.heading = "Runs files.\n";
    EXPECT_EQ(HelpText(synopsis),
              "usage: prog [--check WHAT] [--file FILE] [--mode a|b] [--paper a4|letter] [--id ID] FILE ...\n"
              "Runs files.\n");
}

}  // namespace
}  // namespace zelmor::cli
