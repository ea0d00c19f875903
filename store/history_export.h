#pragma once
// The history's records as text, JSON, CSV and XLSX, for `zelmor --history`
// and the History window's export. Every format names its columns as the
// file's table does; `time_local` is the one not stored: `time` in the local
// time of the computer that lists it, with its offset.
#include "core/return_store.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace zelmor {

enum class HistoryFormat { Text, Json, Csv, Xlsx };

inline constexpr std::array<const char*, 11> kHistoryColumns{"id",         "time",         "time_local", "id1",
                                                             "id2",        "window_tag",   "label_file", "label_sha256",
                                                             "received",   "returned",     "changes"};

// A stored time: "2026-12-16T17:29:42Z", or with an offset ("+01:00");
// one stored without any ("2026-12-16T17:29:42", "2026-12-16 17:29:42") is
// in UTC, as the file's times are. Nothing when it is no time.
std::optional<std::time_t> StoredTime(const std::string& stored);
// ISO 8601: in UTC "2026-12-16T17:29:42Z", in local time with the offset of
// that moment "2026-12-16T18:29:42+01:00"; the stored text itself when it is
// no time.
std::string UtcIsoTime(const std::string& stored);
std::string LocalIsoTime(const std::string& stored);
// The local time for reading: "2026-12-16 18:29:42 +01:00".
std::string LocalTimeWithOffset(const std::string& stored);

// Takes the rows of a listing one at a time: a listing of any length holds
// one record in memory (XLSX: one row, the rest in temporary files).
class HistoryWriter {
  public:
    virtual ~HistoryWriter() = default;
    virtual void row(const ReturnRecord& record) = 0;
    // After the last row; throws std::runtime_error when the output cannot be finished.
    virtual void end() = 0;
};

// Text, JSON or CSV onto a stream (XLSX is a file: WriteHistoryFile).
std::unique_ptr<HistoryWriter> HistoryStreamWriter(HistoryFormat format, std::ostream& out);

// The bytes of a file of the rows `fill` gives, in the format, for the
// caller to write whole or not at all; `rows` takes their number. Throws
// std::runtime_error when the file cannot be made.
std::string HistoryFileBytes(HistoryFormat format, const std::function<void(HistoryWriter&)>& fill,
                             std::int64_t* rows = nullptr);

// This build writes XLSX (the Windows build may be made without it).
bool XlsxWritten();

// One CSV cell: a text a spreadsheet would run as a formula (beginning with
// =, +, -, @, a tab or a CR) gets a leading apostrophe, then RFC 4180 quoting
// where the text needs it; CsvTextCell always quotes.
std::string CsvCell(const std::string& text);
std::string CsvTextCell(const std::string& text);

}  // namespace zelmor
