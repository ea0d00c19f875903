/*
 * Turns recorded returns into text, JSON, CSV or an XLSX workbook, one record at a time. The
 * caller's fill function pushes records into a HistoryWriter through row(), and end() must follow
 * once, as it closes the JSON array or the workbook. The stream formats go straight to an ostream,
 * while a workbook is built in a temporary file, read back as bytes and deleted. Stored times are
 * parsed by StoredTime, and a text it cannot parse is shown as stored. The column order of
 * kHistoryColumns is shared by the JSON, CSV and XLSX writers, so their rows must list their
 * values in that order.
 */
#include "store/history_export.h"

#include "core/file_io.h"
#include "core/return_store.h"
#include "core/text.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

#ifdef ZELMOR_WITH_XLSX
#include <xlsxwriter.h>
#ifdef ZELMOR_XLSX_LOADED
#include <dlfcn.h>
#endif
#endif

namespace zelmor {

namespace fs = std::filesystem;

namespace {

// Counts seconds as if the calendar fields were UTC. Applied to a local time, the result differs
// from the true time by exactly the UTC offset, which localMoment relies on.
std::time_t secondsOf(const std::tm& t) {
    return static_cast<std::time_t>(DaysFromCivil(t.tm_year + 1900LL, static_cast<unsigned>(t.tm_mon + 1),
                                                  static_cast<unsigned>(t.tm_mday)) *
                                        86400 +
                                    t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec);
}

std::optional<std::tm> localOf(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    // The two platform calls take their arguments in opposite order and report failure
    // differently: a nonzero code here, a null pointer from localtime_r.
    if (localtime_s(&local, &t) != 0) return std::nullopt;
#else
    if (!localtime_r(&t, &local)) return std::nullopt;
#endif
    return local;
}

// "+01:00", "-03:30", "+00:00"
std::string offsetText(long seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    // The sign is split off first so that division and remainder work on a positive number: -12600
    // seconds become 210 minutes, then 3 and 30, giving "-03:30". Odd seconds are dropped.
    const long minutes = (seconds < 0 ? -seconds : seconds) / 60;
    char text[24];
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", sign, minutes / 60 % 100, minutes % 60);
    return text;
}

// The form must expand to fewer than 40 characters, since strftime's result is not checked and the
// buffer is undefined when it does not fit.
std::string formatted(const std::tm& t, const char* form) {
    char text[40];
    std::strftime(text, sizeof text, form, &t);
    return text;
}

// The local time of a moment and its offset from UTC in seconds.
struct Local {
    std::tm time;
    long offset;
};

std::optional<Local> localMoment(const std::string& stored) {
    const auto t = StoredTime(stored);
    if (!t) return std::nullopt;
    const auto local = localOf(*t);
    if (!local) return std::nullopt;
    // The offset holds for this moment, daylight saving included: 12:00 UTC shown locally as 14:00
    // gives 7200.
    return Local{*local, static_cast<long>(secondsOf(*local) - *t)};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        // Empty lines are dropped, so "a\n\nb\n" yields "a" and "b".
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

std::string joinedLines(const std::string& text) {
    std::string out;
    // An empty result can stand for "no line yet" because lines() returns no empty strings;
    // otherwise a separator could go missing.
    for (const std::string& line : lines(text)) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// Host arguments and label texts may hold control bytes a terminal would act on.
std::string printable(const std::string& text) {
    return WithoutControls(text, "");
}

class TextWriter final : public HistoryWriter {
  public:
    explicit TextWriter(std::ostream& out) : out_(out) {}
    void row(const ReturnRecord& r) override {
        out_ << LocalTimeWithOffset(r.timeUtc) << "  " << printable(r.id1) << ' ' << printable(r.id2);
        if (!r.windowTag.empty()) out_ << " (window " << printable(r.windowTag) << ')';
        out_ << ": " << (r.received.empty() ? "(none)" : printable(r.received)) << " -> " << printable(r.returned)
             << '\n';
        // The label file and the change lines are indented under the record's own line, and the
        // label line is left out when no file was recorded.
        if (!r.labelFile.empty())
            out_ << "  label file " << printable(r.labelFile) << " sha256 " << r.labelSha256 << '\n';
        for (const std::string& line : lines(r.changes)) out_ << "  " << printable(line) << '\n';
        ++rows_;
    }
    void end() override {
        if (rows_ == 0) out_ << "no returns recorded\n";
    }

  private:
    std::ostream& out_;
    // Kept only so that end() can tell an empty history from a listed one.
    std::int64_t rows_ = 0;
};

class JsonWriter final : public HistoryWriter {
  public:
    // The bracket opened here is closed by end(), so the output is not valid JSON until then, even
    // with no rows.
    explicit JsonWriter(std::ostream& out) : out_(out) { out_ << "["; }
    void row(const ReturnRecord& r) override {
        // These nine texts fill columns 1 to 9 in order; the id is column 0 and the changes are
        // column 10. Adding or moving one means changing kHistoryColumns with it.
        const std::string texts[] = {UtcIsoTime(r.timeUtc), LocalIsoTime(r.timeUtc), r.id1,      r.id2,
                                     r.windowTag,           r.labelFile,             r.labelSha256, r.received,
                                     r.returned};
        // The comma goes before each row but the first, so no trailing comma is left whichever row
        // turns out to be the last.
        out_ << (rows_ ? ",\n " : "\n ") << "{\"" << kHistoryColumns[0] << "\": " << r.id;
        for (std::size_t k = 0; k < std::size(texts); ++k)
            out_ << ", \"" << kHistoryColumns[k + 1] << "\": " << JsonString(texts[k]);
        out_ << ", \"" << kHistoryColumns[10] << "\": [";
        const auto changes = lines(r.changes);
        for (std::size_t k = 0; k < changes.size(); ++k) out_ << (k ? ", " : "") << JsonString(changes[k]);
        out_ << "]}";
        ++rows_;
    }
    void end() override { out_ << (rows_ == 0 ? "]\n" : "\n]\n"); }

  private:
    std::ostream& out_;
    std::int64_t rows_ = 0;
};

// UTF-8 with a byte order mark, so that a spreadsheet reads it as UTF-8;
// every text quoted, so that an import that keeps quoted fields as text
// keeps 0531 and 3E52 as they are.
class CsvWriter final : public HistoryWriter {
  public:
    explicit CsvWriter(std::ostream& out) : out_(out) {
        out_ << "\xEF\xBB\xBF";
        for (std::size_t k = 0; k < kHistoryColumns.size(); ++k) out_ << (k ? "," : "") << kHistoryColumns[k];
        out_ << "\r\n";
    }
    void row(const ReturnRecord& r) override {
        // The id is the one value left unquoted, as a number. The changes share a single quoted
        // field with line feeds inside it, so one record may span several physical lines.
        out_ << r.id;
        for (const std::string& text :
             {UtcIsoTime(r.timeUtc), LocalIsoTime(r.timeUtc), r.id1, r.id2, r.windowTag, r.labelFile, r.labelSha256,
              r.received, r.returned, joinedLines(r.changes)})
            out_ << ',' << CsvTextCell(text);
        out_ << "\r\n";
    }
    void end() override {}

  private:
    std::ostream& out_;
};

#ifdef ZELMOR_WITH_XLSX

// A text as a cell takes it: UTF-8 (a host's bytes that are none read as
// Windows-1252), no control characters but the line end and the tab, at
// most the 32767 characters of a cell.
std::string cellText(const std::string& text) {
    const std::string utf8 = LabelBytesToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8SequenceLength(utf8, i);
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Tested before the next character is added: a text of 32000 characters passes whole, and
        // a longer one ends with a 9-character mark, 32009 in all and still within a cell's limit.
        if (characters == 32000) return out + "... (cut)";
        // Only one-byte characters can fail this test. A carriage return is dropped, so "\r\n"
        // becomes a plain line feed.
        if (n > 1 || c >= 0x20 || c == '\n' || c == '\t') {
            out.append(utf8, i, n);
            ++characters;
        }
        i += n;
    }
    return out;
}

// libxlsxwriter's calls as the export makes them. On Linux they come from the
// library loaded when the first workbook is written, so the editor starts
// without it and the libraries it brings (zlib's minizip, libcrypto) in memory;
// the Windows build links it statically.
#define ZELMOR_XLSX_CALLS(CALL) CALL(workbook_new_opt) CALL(workbook_add_worksheet) CALL(workbook_add_format) CALL(workbook_close) CALL(format_set_num_format) CALL(format_set_align) CALL(format_set_text_wrap) CALL(format_set_bold) CALL(worksheet_write_string) CALL(worksheet_write_datetime) CALL(worksheet_write_number) CALL(worksheet_set_column) CALL(worksheet_freeze_panes) CALL(worksheet_autofilter) CALL(lxw_strerror)

// One pointer for each name in ZELMOR_XLSX_CALLS, typed from the library's header. The same list
// fills them below, so a new library call has to be added there before x_ can use it.
struct XlsxCalls {
#define ZELMOR_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    ZELMOR_XLSX_CALLS(ZELMOR_XLSX_MEMBER)
#undef ZELMOR_XLSX_MEMBER
};

const XlsxCalls& xlsxCalls() {
    struct Loaded {
        XlsxCalls calls;
        std::string why;
    };
    // Runs once, on first use. A failure is kept as text and thrown again at each later call
    // without another attempt. The library is not unloaded, so the pointers and the returned
    // reference stay valid.
    static const Loaded loaded = [] {
        Loaded l;
#ifdef ZELMOR_XLSX_LOADED
        constexpr const char* kLibrary = "libxlsxwriter.so.4";
        // RTLD_NOW makes unresolved symbols fail here, where they can be reported, and not in the
        // middle of a workbook. RTLD_LOCAL keeps the library's symbols from serving other
        // libraries loaded later.
        void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            l.why = std::string("XLSX cannot be written: ") + (error ? error : kLibrary);
            return l;
        }
// Only the first missing name is reported; the lookups after it still run.
#define ZELMOR_XLSX_RESOLVE(name)                                                          \
    l.calls.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));             \
    if (!l.calls.name && l.why.empty()) l.why = std::string("XLSX cannot be written: ") + kLibrary + " has no " #name;
        ZELMOR_XLSX_CALLS(ZELMOR_XLSX_RESOLVE)
#undef ZELMOR_XLSX_RESOLVE
#else
#define ZELMOR_XLSX_LINKED(name) l.calls.name = &::name;
        ZELMOR_XLSX_CALLS(ZELMOR_XLSX_LINKED)
#undef ZELMOR_XLSX_LINKED
#endif
        return l;
    }();
    if (!loaded.why.empty()) throw std::runtime_error(loaded.why);
    return loaded.calls;
}

lxw_datetime cellTime(const std::tm& t) {
    // A tm counts years from 1900 and months from 0, a workbook date from year 0 and month 1.
    return lxw_datetime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, static_cast<double>(t.tm_sec)};
}

// One sheet "Returns": the header row frozen and filtered, the id a number,
// the times date-times (shown with their offset), every other cell text.
// Written a row at a time into libxlsxwriter's temporary files.
class XlsxWriter final : public HistoryWriter {
  public:
    explicit XlsxWriter(const fs::path& file) : x_(xlsxCalls()), file_(file) {
        lxw_workbook_options options{};
        // Each row is flushed when a later one begins, so rows must be written from top to bottom
        // and a finished row cannot be changed.
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        book_ = x_.workbook_new_opt(file.string().c_str(), &options);
        if (!book_) throw std::runtime_error("cannot make the workbook");
        sheet_ = x_.workbook_add_worksheet(book_, "Returns");
        text_ = x_.workbook_add_format(book_);
        // "@" is the spreadsheet's text format, which keeps a value such as 0531 as text even
        // after it is edited in the cell.
        x_.format_set_num_format(text_, "@");
        wrapped_ = x_.workbook_add_format(book_);
        x_.format_set_num_format(wrapped_, "@");
        x_.format_set_text_wrap(wrapped_);
        x_.format_set_align(wrapped_, LXW_ALIGN_VERTICAL_TOP);
        header_ = x_.workbook_add_format(book_);
        x_.format_set_bold(header_);
        // Needs book_, and takes its place in timeFormats_ like any other offset text.
        utc_ = timeFormat("Z");
        // the widths of the columns, in characters
        const double widths[] = {8, 22, 27, 20, 20, 11, 32, 66, 22, 22, 60};
        for (lxw_col_t c = 0; c < kHistoryColumns.size(); ++c)
            x_.worksheet_set_column(sheet_, c, c, widths[c], c == 0 || c == 1 || c == 2 ? nullptr : c == 10 ? wrapped_ : text_);
        x_.worksheet_freeze_panes(sheet_, 1, 0);
        for (lxw_col_t c = 0; c < kHistoryColumns.size(); ++c)
            check(x_.worksheet_write_string(sheet_, 0, c, kHistoryColumns[c], header_));
    }
    ~XlsxWriter() override {
        // Reached with an open workbook when an exception stopped the export before end(). Closing
        // frees it, and the result is ignored because a destructor must not throw.
        if (book_) x_.workbook_close(book_);
    }
    void row(const ReturnRecord& r) override {
        // Raised before writing because row 0 holds the header.
        ++row_;
        check(x_.worksheet_write_number(sheet_, row_, 0, static_cast<double>(r.id), nullptr));
        const auto t = StoredTime(r.timeUtc);
        const auto local = localMoment(r.timeUtc);
        if (t) {
            lxw_datetime utc = cellTime(UtcCalendar(*t));
            check(x_.worksheet_write_datetime(sheet_, row_, 1, &utc, utc_));
        } else {
            check(x_.worksheet_write_string(sheet_, row_, 1, cellText(r.timeUtc).c_str(), text_));
        }
        if (local) {
            lxw_datetime at = cellTime(local->time);
            // A workbook date-time carries no time zone, so the offset is put into the cell's
            // format. It is worked out for each row because summer and winter records differ.
            check(x_.worksheet_write_datetime(sheet_, row_, 2, &at, timeFormat(offsetText(local->offset))));
        } else {
            check(x_.worksheet_write_string(sheet_, row_, 2, cellText(r.timeUtc).c_str(), text_));
        }
        const std::string* texts[] = {&r.id1,       &r.id2,      &r.windowTag, &r.labelFile,
                                      &r.labelSha256, &r.received, &r.returned};
        // The seven texts go to columns 3 to 9, after the id and the two times.
        for (lxw_col_t k = 0; k < std::size(texts); ++k)
            check(x_.worksheet_write_string(sheet_, row_, k + 3, cellText(*texts[k]).c_str(), text_));
        check(x_.worksheet_write_string(sheet_, row_, 10, cellText(joinedLines(r.changes)).c_str(), wrapped_));
    }
    void end() override {
        // The filter's range needs the last row, which is known only now.
        check(x_.worksheet_autofilter(sheet_, 0, 0, row_, static_cast<lxw_col_t>(kHistoryColumns.size() - 1)));
        lxw_workbook* book = book_;
        // Cleared before closing, because workbook_close frees the workbook even when it fails and
        // the destructor would otherwise close it a second time.
        book_ = nullptr;
        check(x_.workbook_close(book));
    }

  private:
    // a date-time shown in ISO 8601 with its offset
    lxw_format* timeFormat(const std::string& offset) {
        // Each offset gets one format, reused by later rows, so a long history does not add a
        // format per cell. The workbook owns the formats.
        auto [at, made] = timeFormats_.try_emplace(offset, nullptr);
        if (made) {
            at->second = x_.workbook_add_format(book_);
            // The quoted parts are literal text in the format: for "+02:00" it reads
            // yyyy-mm-dd"T"hh:mm:ss"+02:00".
            x_.format_set_num_format(at->second, ("yyyy-mm-dd\"T\"hh:mm:ss\"" + offset + "\"").c_str());
            x_.format_set_align(at->second, LXW_ALIGN_LEFT);
            x_.format_set_align(at->second, LXW_ALIGN_VERTICAL_TOP);
        }
        return at->second;
    }
    void check(lxw_error error) const {
        if (error != LXW_NO_ERROR) throw std::runtime_error(x_.lxw_strerror(error));
    }

    const XlsxCalls& x_;
    fs::path file_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format *text_ = nullptr, *wrapped_ = nullptr, *header_ = nullptr, *utc_ = nullptr;
    std::map<std::string, lxw_format*> timeFormats_;
    lxw_row_t row_ = 0;
};

#endif

// A name for a file of our own in the temporary folder.
fs::path temporaryFile(const char* suffix) {
    std::random_device random;
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec) folder = ".";
    char name[40];
    // The fixed part and the 16 hex digits take 30 characters, leaving room for a suffix of up to
    // 9 before the name is cut.
    std::snprintf(name, sizeof name, "zelmor-export-%08x%08x%s", random(), random(), suffix);
    return folder / name;
}

// Counts the rows a writer passes on.
class Counted final : public HistoryWriter {
  public:
    explicit Counted(HistoryWriter& inner) : inner_(inner) {}
    void row(const ReturnRecord& r) override {
        // Counted after the inner writer returns, so a row that threw is not included.
        inner_.row(r);
        ++rows;
    }
    void end() override { inner_.end(); }
    std::int64_t rows = 0;

  private:
    HistoryWriter& inner_;
};

}  // namespace

std::optional<std::time_t> StoredTime(const std::string& stored) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    char sep = 0;
    // The count of 19 characters read rejects shortened fields such as "2024-1-5". Second 60 is
    // let through for leap seconds and falls on the first second of the next minute.
    if (std::sscanf(stored.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
        used != 19 || (sep != 'T' && sep != ' ') || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
        s > 60)
        return std::nullopt;
    long offset = 0;
    const std::string_view rest = std::string_view(stored).substr(19);
    // A time without an offset is taken as UTC.
    if (rest == "Z" || rest.empty()) {
    } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(stored.c_str() + 20, "%2d:%2d", &oh, &om) != 2 || oh > 23 || om > 59) return std::nullopt;
        // Subtracted below, since a zone east of UTC is ahead of it: 12:00:00+01:30 gives 5400 and
        // so 10:30 UTC.
        offset = (rest[0] == '-' ? -1 : 1) * (oh * 3600L + om * 60L);
    } else {
        return std::nullopt;
    }
    return static_cast<std::time_t>(
        DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s - offset);
}

std::string UtcIsoTime(const std::string& stored) {
    const auto t = StoredTime(stored);
    return t ? formatted(UtcCalendar(*t), "%Y-%m-%dT%H:%M:%SZ") : stored;
}

std::string LocalIsoTime(const std::string& stored) {
    const auto local = localMoment(stored);
    return local ? formatted(local->time, "%Y-%m-%dT%H:%M:%S") + offsetText(local->offset) : stored;
}

std::string LocalTimeWithOffset(const std::string& stored) {
    const auto local = localMoment(stored);
    return local ? formatted(local->time, "%Y-%m-%d %H:%M:%S ") + offsetText(local->offset) : stored;
}

std::unique_ptr<HistoryWriter> HistoryStreamWriter(HistoryFormat format, std::ostream& out) {
    switch (format) {
        case HistoryFormat::Json:
            return std::make_unique<JsonWriter>(out);
        case HistoryFormat::Csv:
            return std::make_unique<CsvWriter>(out);
        case HistoryFormat::Text:
        // A workbook cannot be streamed, so this format falls back to the text listing here;
        // HistoryFileBytes makes the real one.
        case HistoryFormat::Xlsx:
            break;
    }
    return std::make_unique<TextWriter>(out);
}

// Tells only what was built in. Where the library is loaded at run time, writing can still fail if
// it is not installed.
bool XlsxWritten() {
#ifdef ZELMOR_WITH_XLSX
    return true;
#else
    return false;
#endif
}

// Calls fill once. The row count is optional and is stored only when the whole export succeeded.
std::string HistoryFileBytes(HistoryFormat format, const std::function<void(HistoryWriter&)>& fill,
                             std::int64_t* rows) {
    std::int64_t counted = 0;
    if (format != HistoryFormat::Xlsx) {
        std::ostringstream out;
        std::unique_ptr<HistoryWriter> writer = HistoryStreamWriter(format, out);
        Counted counting(*writer);
        fill(counting);
        counting.end();
        if (rows) *rows = counting.rows;
        return out.str();
    }
#ifdef ZELMOR_WITH_XLSX
    // made in the temporary folder, then read back for the caller to write
    const fs::path made = temporaryFile(".xlsx");
    std::string bytes;
    try {
        XlsxWriter writer(made);
        Counted counting(writer);
        fill(counting);
        // Must come before the read: libxlsxwriter assembles the file when the workbook is closed.
        counting.end();
        counted = counting.rows;
        if (!ReadWholeFile(made, bytes, std::size_t(1) << 31))
            throw std::runtime_error("the workbook made in " + made.string() + " cannot be read back");
    } catch (...) {
        // The writer has already been destroyed by the time this runs, so its workbook is closed
        // before the file is deleted.
        DeleteFileQuietly(made);
        throw;
    }
    DeleteFileQuietly(made);
    if (rows) *rows = counted;
    return bytes;
#else
    (void)counted;
    throw std::runtime_error("XLSX is not in this build of Zelmor");
#endif
}

namespace {

std::string neutralised(const std::string& text) {
    // a spreadsheet runs a cell that begins so as a formula: a leading
    // apostrophe keeps it text, as OWASP recommends against formula injection
    std::string cell = text;
    // "=1+2" becomes "'=1+2". Harmless texts such as "-5" get the apostrophe too, so a program
    // reading the CSV back sees it as part of the value.
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
        cell.insert(0, 1, '\'');
    return cell;
}

std::string quoted(const std::string& cell) {
    std::string out = "\"";
    // A quote inside is doubled, so a"b comes out as "a""b".
    for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

std::string CsvCell(const std::string& text) {
    // The apostrophe goes in before quoting so that it lands inside the quotes: =A,B becomes
    // "'=A,B".
    const std::string cell = neutralised(text);
    // RFC 4180: a field with a comma, quote or line end is quoted, quotes doubled
    return cell.find_first_of(",\"\r\n") == std::string::npos ? cell : quoted(cell);
}

std::string CsvTextCell(const std::string& text) {
    // Quoted even when nothing requires it, so an empty text is written as "".
    return quoted(neutralised(text));
}

}  // namespace zelmor
