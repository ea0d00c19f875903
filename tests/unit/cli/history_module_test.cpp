// `zelmor --history --module TEXT` takes the module as the window names it:
// both parts of its identification with a blank between them, blanks inside
// a part and all, or the one part there is; nothing else matches.
#include "core/return_store.h"
#include "cli/history_command.h"
#include "store/sqlite_return_store.h"

#include "../scratch_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zelmor {
namespace {

TEST(HistoryCommand, ModuleIsTakenAsGiven) {
    ScratchDir dir("zelmor-history-module");
    {
        auto store = SqliteReturnStore::open(dir.path() / kDefaultHistoryFile, false);
        int n = 0;
        for (const auto& [id1, id2] : std::vector<std::pair<std::string, std::string>>{
                 {"PN 12345", "CU A"}, {"PN", "12345 CU A"}, {"PN12345", "CU"}, {"PN12345", ""}, {"PN 12345", "CU"}, {"", "CU"}}) {
            ReturnRecord r;
            r.timeUtc = "2026-03-01T10:00:00Z";
            r.id1 = id1;
            r.id2 = id2;
            r.returned = "0" + std::to_string(++n);
            store->add(r);
        }
    }
    struct Row {
        std::string module;
        std::string listed;  // the codings returned, newest first
    };
    const Row rows[] = {
        {"PN 12345 CU A", "02 01"},  // either blank may stand between the parts
        {"PN12345 CU", "03"},
        {"PN12345", "04"},
        {"PN 12345 CU", "05"},
        {"CU", "06"},
        {"PN 12345", ""},
        {"12345 CU", ""},
        {"PN%", ""},
        {" CU", ""},  // an empty first part has no blank after it
        {"PN12345 ", ""},
    };
    for (const Row& row : rows) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunHistoryCommand({"--history", "--module", row.module, "--format", "json"}, dir.path(), out, err), 0)
            << row.module << ": " << err.str();
        std::string listed;
        for (std::size_t at = out.str().find("\"returned\": \""); at != std::string::npos;
             at = out.str().find("\"returned\": \"", at + 1))
            listed += (listed.empty() ? "" : " ") + out.str().substr(at + 13, 2);
        EXPECT_EQ(listed, row.listed) << row.module;
    }
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunHistoryCommand({"--history", "--module", ""}, dir.path(), out, err), 2);
}

}  // namespace
}  // namespace zelmor
