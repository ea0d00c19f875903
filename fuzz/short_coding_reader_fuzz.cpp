// The short-coding list reader on arbitrary bytes. Each index keeps its old
// line or gets a whole "+" line of the file whose weight is that index's.
#include <cstdint>
#include <string>

#include "core/numbers.h"
#include "fuzz_support.h"
#include "core/label_tables.h"
#include "core/line_source.h"
#include "core/short_coding_reader.h"

using namespace zelmor;

namespace {

constexpr std::size_t kMaxInput = 16 * 1024;
// No line of a file can hold a line end, so this marks what the read left alone.
const std::string kOld = "old\n";
const std::string kNoPlus = "no plus: ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ShortLabelTable labels;
    labels.fill(kOld);
    LineSource source(bytes);
    int statusShown = 0;
    std::string status;
    bool complete = false;
    bool failed = false;
    try {
        complete = ReadShortCodingList(
            source, labels,
            [&](const std::string& text) {
                ++statusShown;
                status = text;
            },
            kNoPlus);
    } catch (const ConversionError& e) {
        failed = true;
        FUZZ_CHECK(e.what()[0] == '\'', e.what());
    }

    FUZZ_CHECK(labels[0] == kOld, "index 0 was written: " + fuzz::shown(labels[0]));
    for (int k = 1; k < kShortLabelCount; ++k) {
        const std::string& line = labels[static_cast<std::size_t>(k)];
        if (line == kOld) continue;
        const std::string at = "index " + std::to_string(k) + ": " + fuzz::shown(line);
        FUZZ_CHECK(!line.empty() && line.find('+') != std::string::npos, at);
        FUZZ_CHECK(line.find_first_of("\r\n\x1A") == std::string::npos, at);
        FUZZ_CHECK(bytes.find(line) != std::string::npos, at);
        // a line without a blank takes the weight of the line before it
        const auto blank = line.find(' ');
        if (blank != std::string::npos) {
            FUZZ_CHECK(blank > 1, at);
            FUZZ_CHECK(StrToInt(line.substr(1, blank - 1)) == std::int32_t{1} << (k - 1), at);
        }
    }
    FUZZ_CHECK(statusShown <= 2, std::to_string(statusShown) + " status texts");
    if (!complete && !failed)
        FUZZ_CHECK(status.rfind(kNoPlus, 0) == 0, "stopped without saying so: " + fuzz::shown(status));
    return 0;
}
