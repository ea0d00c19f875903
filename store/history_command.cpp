#include "store/history_command.h"

#include "core/return_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "store/sqlite_return_store.h"

#include <memory>
#include <ostream>
#include <stdexcept>

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Host arguments and label texts may hold control bytes a terminal would act on.
std::string printable(const std::string& text) {
    return WithoutControls(text, "");
}

// The window names a module by both parts of its identification with a
// blank between them, or by the one part there is. A part may hold blanks of
// its own, so the name is compared whole, never split or taken as a pattern.
bool namedAs(const ReturnRecord& record, const std::string& module) {
    if (record.id1.empty()) return record.id2 == module;
    if (record.id2.empty()) return record.id1 == module;
    return module.size() == record.id1.size() + 1 + record.id2.size() && module.starts_with(record.id1) &&
           module[record.id1.size()] == ' ' && module.ends_with(record.id2);
}

}  // namespace

void PrintHistory(const HistoryListing& listing, const fs::path& programDir, std::ostream& out, std::ostream& err) {
    std::string refused;
    const fs::path file = HistoryFilePath(Settings(programDir / "Zelmor.ini"), programDir, &refused);
    if (!refused.empty()) throw std::runtime_error(refused);
    std::error_code ec;
    std::unique_ptr<ReturnStore> store;
    if (file.empty())
        err << "zelmor: the history is turned off (History-file= is empty in Zelmor.ini)\n";
    else if (!fs::exists(fs::symlink_status(file, ec)))
        err << "zelmor: no history file yet: " << printable(file.string()) << "\n";
    else
        store = SqliteReturnStore::open(file, true);
    auto rows = [&](HistoryWriter& writer) {
        if (!store) return;
        ReturnQuery all;
        all.scope = ReturnQuery::Scope::All;
        store->each(all, [&](const ReturnRecord& record) {
            if (!listing.module || namedAs(record, *listing.module)) writer.row(record);
        });
    };
    if (listing.save) {
        listing.save(HistoryFileBytes(listing.format, rows));
        return;
    }
    const std::unique_ptr<HistoryWriter> writer = HistoryStreamWriter(listing.format, out);
    rows(*writer);
    writer->end();
}

}  // namespace zelmor
