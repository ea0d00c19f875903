/*
 * Checks the text helpers behind the history export with tables of inputs and exact expected
 * outputs. The CSV tests compare a cell quoted only when it must be with one that is always
 * quoted. The time test passes each stored string through three formatters under one fixed time
 * zone, so it changes the process-wide TZ and must put it back.
 */
#include "store/history_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace zelmor {
namespace {

// A cell a spreadsheet would run as a formula is kept as text by a leading
// apostrophe; quoting follows RFC 4180 after that.
TEST(CsvCell, FormulasAreNeutralisedThenQuoted) {
    // Only the first character makes a cell a formula: "04115+" and "a=b" pass unchanged. The
    // apostrophe goes inside the quotes, and a carriage return forces quoting where a tab does
    // not.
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

TEST(CsvTextCell, QuotesEveryTextAfterNeutralising) {
    EXPECT_EQ(CsvTextCell("0531"), "\"0531\"");
    EXPECT_EQ(CsvTextCell("=1+1"), "\"'=1+1\"");
    EXPECT_EQ(CsvTextCell("a\"b"), "\"a\"\"b\"");
    // Empty text still gets its pair of quotes here, while CsvCell leaves it empty.
    EXPECT_EQ(CsvTextCell(""), "\"\"");
}

// The file's times are UTC with a Z; records stored without an offset are
// UTC too and stay readable; anything else is shown as it is.
TEST(StoredTimes, ReadAndShownWithTheirOffset) {
#ifdef _WIN32
    GTEST_SKIP() << "the local rows need a POSIX TZ rule";
#else
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; after this, before only tells
    // whether TZ was set.
    const std::string kept = before ? before : "";
    // POSIX offsets count west of UTC as positive, so CET-1 is one hour ahead: +01:00 in winter,
    // +02:00 in summer.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    struct Row {
        const char *name, *stored, *utc, *local, *reading;
    } rows[] = {
        {"winter", "2026-01-10T10:00:00Z", "2026-01-10T10:00:00Z", "2026-01-10T11:00:00+01:00",
         "2026-01-10 11:00:00 +01:00"},
        {"summer", "2026-07-10T10:00:00Z", "2026-07-10T10:00:00Z", "2026-07-10T12:00:00+02:00",
         "2026-07-10 12:00:00 +02:00"},
        {"stored without offset", "2025-12-01T08:00:00", "2025-12-01T08:00:00Z", "2025-12-01T09:00:00+01:00",
         "2025-12-01 09:00:00 +01:00"},
        {"stored with a blank", "2025-12-01 08:00:00", "2025-12-01T08:00:00Z", "2025-12-01T09:00:00+01:00",
         "2025-12-01 09:00:00 +01:00"},
        {"stored with an offset", "2026-01-10T05:30:00-04:30", "2026-01-10T10:00:00Z", "2026-01-10T11:00:00+01:00",
         "2026-01-10 11:00:00 +01:00"},
        {"leap day", "2028-02-29T23:30:00Z", "2028-02-29T23:30:00Z", "2028-03-01T00:30:00+01:00",
         "2028-03-01 00:30:00 +01:00"},
        {"no time", "yesterday", "yesterday", "yesterday", "yesterday"},
        {"month 13", "2026-13-10T10:00:00Z", "2026-13-10T10:00:00Z", "2026-13-10T10:00:00Z", "2026-13-10T10:00:00Z"},
        {"trailing text", "2026-01-10T10:00:00Zx", "2026-01-10T10:00:00Zx", "2026-01-10T10:00:00Zx",
         "2026-01-10T10:00:00Zx"},
        {"empty", "", "", "", ""},
    };
    // EXPECT, not ASSERT, lets a failing row still reach the restoring of TZ below.
    for (const Row& row : rows) {
        EXPECT_EQ(UtcIsoTime(row.stored), row.utc) << row.name;
        EXPECT_EQ(LocalIsoTime(row.stored), row.local) << row.name;
        EXPECT_EQ(LocalTimeWithOffset(row.stored), row.reading) << row.name;
    }
    // An unset TZ is not the same as an empty one, so it is removed again.
    if (before) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
#endif
}

}  // namespace
}  // namespace zelmor
