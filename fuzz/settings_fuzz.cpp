// "Zelmor.ini" made of arbitrary bytes: read the editor's keys and write back
// the values read, which must leave the file byte for byte as it was; then
// write them as the close does and read the file again. What was written
// reads back, every other line stays, and saving the saved file changes nothing.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace zelmor;

namespace {

constexpr std::size_t kMaxInput = 8 * 1024;
constexpr const char* kSection = "Software";
// After the last of these, the input's bytes name the label folder the close
// writes. It is a directory path as the file dialog gives it: it begins and
// ends with "/" and holds no NUL.
const std::string kLastDirMark = "\n#=";
const std::string kMissing = "\x01missing";
const char* const kOwnKeys[] = {"Screen-x", "Screen-y", "Last-dir", "OEM-dir"};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file's lines (without line ends) that no write of the close can touch:
// all but key lines of the editor's own names and a "[Software]" line it adds.
std::vector<std::string> otherLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        at = bytes.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        std::string key = lower(line.substr(0, line.find('=')));
        key.erase(0, key.find_first_not_of(" \t"));
        key.erase(key.find_last_not_of(" \t") + 1);
        bool own = line == "[Software]" && line.find('=') == std::string::npos;
        for (const char* k : kOwnKeys)
            if (line.find('=') != std::string::npos && key == lower(k)) own = true;
        if (!own) lines.push_back(line);
    }
    return lines;
}

std::string readBack(const std::filesystem::path& path) {
    std::string bytes;
    FUZZ_CHECK(ReadWholeFile(path, bytes), "the saved file cannot be read");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string lastDir = "/tmp/labels/";
    if (const auto mark = bytes.rfind(kLastDirMark); mark != std::string::npos) {
        lastDir = "/" + bytes.substr(mark + kLastDirMark.size()) + "/";
        lastDir.erase(std::remove(lastDir.begin(), lastDir.end(), '\0'), lastDir.end());
        bytes.erase(mark);
    }
    const auto path = fuzz::scratchDir() / "Zelmor.ini";
    fuzz::writeFile(path, bytes);
    const bool binary = bytes.find('\0') != std::string::npos;

    // the round trip: the values read, written back, change no byte
    {
        Settings same(path);
        for (const char* key : {"Screen-x", "Screen-y"}) {
            const int value = same.readInteger(kSection, key, 200);
            if (same.readInteger(kSection, key, 201) == value) same.writeInteger(kSection, key, value);
        }
        for (const char* key : {"Last-dir", "OEM-dir"}) {
            const std::string value = same.readString(kSection, key, kMissing);
            if (value != kMissing) same.writeString(kSection, key, value);
        }
        try {
            same.save();
        } catch (const std::exception& e) {
            FUZZ_CHECK(binary, std::string("saving the values read failed: ") + e.what());
        }
        FUZZ_CHECK(readBack(path) == bytes, "writing back the values read changed the file:\n" + fuzz::shown(bytes) +
                                                "\n" + fuzz::shown(readBack(path)));
    }

    Settings first(path);
    const int x = first.readInteger(kSection, "Screen-x", 200);
    const int y = first.readInteger(kSection, "Screen-y", 320);
    first.readString(kSection, "OEM-dir", "");
    const std::string lastDirBefore = first.readString(kSection, "Last-dir", kMissing);
    first.readBool(kSection, "zelmor-intro", false);

    // as the close writes them
    first.writeInteger(kSection, "Screen-x", x - 7);
    first.writeInteger(kSection, "Screen-y", y + 7);
    first.writeString(kSection, "Last-dir", lastDir);
    const std::string oem = first.readString(kSection, "OEM-dir", "N/A");
    if (oem == "N/A") first.writeString(kSection, "OEM-dir", "");
    // A file with a NUL byte reads as empty and is never written over.
    try {
        first.save();
        FUZZ_CHECK(!binary, "a binary file was written over");
    } catch (const std::exception& e) {
        FUZZ_CHECK(binary, std::string("the close's save failed: ") + e.what());
        FUZZ_CHECK(readBack(path) == bytes, std::string("a refused save changed the file: ") + e.what());
        FUZZ_CHECK(x == 200 && y == 320, "a binary file gave a position");
        return 0;
    }
    const std::string saved = readBack(path);
    FUZZ_CHECK(otherLines(saved) == otherLines(bytes),
               "lines other than the editor's keys changed:\n" + fuzz::shown(bytes) + "\n" + fuzz::shown(saved));

    Settings second(path);
    FUZZ_CHECK(second.readInteger(kSection, "Screen-x", 0) == x - 7, "Screen-x");
    FUZZ_CHECK(second.readInteger(kSection, "Screen-y", 0) == y + 7, "Screen-y");
    // the number written stands alone or before a comment set apart from it;
    // nothing of an old value is joined to it
    for (const auto& [key, number] : {std::pair{"Screen-x", x - 7}, std::pair{"Screen-y", y + 7}}) {
        const std::string value = second.readString(kSection, key, kMissing);
        const std::string digits = std::to_string(number);
        const char after = value.size() > digits.size() ? value[digits.size()] : ' ';
        FUZZ_CHECK(value.rfind(digits, 0) == 0 && (after == ' ' || after == '\t' || after == ';'),
                   std::string(key) + " is written as " + fuzz::shown(value));
    }
    // a line end or another control character (the tab aside) cannot stand
    // in a value: the file keeps the folder it had
    const bool control = std::any_of(lastDir.begin(), lastDir.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F';
    });
    const bool oneLine = !control && lastDir.find_first_of(" \t") != 0 && lastDir.find_last_of(" \t") != lastDir.size() - 1;
    FUZZ_CHECK(second.readString(kSection, "Last-dir", kMissing) == (oneLine ? lastDir : lastDirBefore),
               "Last-dir " + fuzz::shown(lastDir) + " reads back as " +
                   fuzz::shown(second.readString(kSection, "Last-dir", kMissing)));
    FUZZ_CHECK(second.readString(kSection, "OEM-dir", kMissing) == (oem == "N/A" ? "" : oem), "OEM-dir");

    // the saved file, saved again with what it holds, stays byte for byte
    second.writeInteger(kSection, "Screen-x", x - 7);
    second.writeInteger(kSection, "Screen-y", y + 7);
    second.save();
    FUZZ_CHECK(readBack(path) == saved,
               "saving the saved file changed it:\n" + fuzz::shown(saved) + "\n" + fuzz::shown(readBack(path)));
    return 0;
}
