/*
 * Finds the path of the history file from the settings and converts between the time texts that a
 * history shows or stores. A stored UTC text is taken apart, counted into seconds by day number
 * and formatted again in the system's time zone. Text that cannot be converted comes back
 * unchanged, so a listing still has something to show. The functions keep no state between calls.
 */
#include "core/return_store.h"

#include "core/native_file.h"
#include "core/settings.h"
#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace zelmor {

std::filesystem::path HistoryFilePath(const Settings& settings, const std::filesystem::path& programDir,
                                      std::string* refused) {
    const std::string name = settings.readText("Software", "History-file", kDefaultHistoryFile);
    if (name.empty()) return {};
    // a ".." between folders of either kind ("/" or "\\", as the host's names have them)
    for (std::size_t at = 0; at <= name.size();) {
        // Whole parts are compared, so "a..b" passes while "a/../b" is refused. The last part ends
        // at the name's length.
        const std::size_t end = std::min(name.find_first_of("/\\", at), name.size());
        if (name.compare(at, end - at, "..") == 0) {
            if (refused)
                *refused = "History-file=" + TextForMessage(name) +
                           " in Zelmor.ini is refused: a \"..\" in it leads out of the program's folder";
            return {};
        }
        at = end + 1;
    }
    // Absolute names have passed the same ".." check by now.
    const std::filesystem::path path = PathFromText(name);
    return path.is_absolute() ? path : programDir / path;
}

std::tm UtcCalendar(std::time_t t) {
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &t);
#else
    gmtime_r(&t, &utc);
#endif
    return utc;
}

std::string UtcText(std::time_t t) {
    const std::tm utc = UtcCalendar(t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string LocalText(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) return {};
#else
    if (!localtime_r(&t, &local)) return {};
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string UtcTimestamp() {
    return UtcText(std::time(nullptr));
}

long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years count from March, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 16 December gives (153 * 9 + 2) / 5 + 15 = 290. For 2026
    // that leads to day 20803 after 1970-01-01.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

std::string LocalTimeText(const std::string& timeUtc) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char z = 0;
    // The length check rejects trailing text, which sscanf alone would let through. Second 60 is
    // accepted and counts into the next minute.
    if (timeUtc.size() != 20 ||
        std::sscanf(timeUtc.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z' ||
        mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return timeUtc;
    const std::time_t t = static_cast<std::time_t>(
        DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s);
    const std::string local = LocalText(t);
    return local.empty() ? timeUtc : local;
}

std::string ChangesOnOneLine(const std::string& changes) {
    std::string line;
    std::size_t at = 0;
    while (at < changes.size()) {
        std::size_t end = changes.find('\n', at);
        if (end == std::string::npos) end = changes.size();
        std::string part = changes.substr(at, end - at);
        if (!part.empty() && part.back() == '\r') part.pop_back();
        // Empty lines add no separator: "a\r\n\r\nb\n" becomes "a; b".
        if (!part.empty()) line += (line.empty() ? "" : "; ") + part;
        at = end + 1;
    }
    return line;
}

}  // namespace zelmor
