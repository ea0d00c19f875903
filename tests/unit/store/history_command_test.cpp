#include "store/history_command.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

// A cell a spreadsheet would run as a formula is kept as text by a leading
// apostrophe; quoting follows RFC 4180 after that.
TEST(CsvCell, FormulasAreNeutralisedThenQuoted) {
    struct Row {
        std::string text, cell;
    } rows[] = {
        {"=1+1", "'=1+1"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"-2", "'-2"},
        {"+3", "'+3"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"=HYPERLINK(\"http://x\",\"a\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\""},
        {"0A1B", "0A1B"},
        {"04115+", "04115+"},
        {"a=b", "a=b"},
        {"a,b", "\"a,b\""},
        {"line\nnext", "\"line\nnext\""},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(CsvCell(row.text), row.cell) << row.text;
}

}  // namespace
}  // namespace zelmor
