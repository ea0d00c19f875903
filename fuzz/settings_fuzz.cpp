// "Zelmor.ini" made of arbitrary bytes: read the editor's keys, write them as
// the close does, save, and read the file again. What was written reads back,
// every other key keeps its value, and saving the saved file changes nothing.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/settings.h"
#include "fuzz_support.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

using namespace zelmor;

namespace {

constexpr std::size_t kMaxInput = 8 * 1024;
constexpr const char* kSection = "Software";
// After the last of these, the input's bytes name the label folder the close
// writes. It is a directory path as the file dialog gives it: it begins and
// ends with "/" and holds no NUL.
const std::string kLastDirMark = "\n#=";
const std::string kMissing = "\x01missing";

struct Key {
    std::string section, key;
};

// The sections and keys of the bytes, as the same library with the same flags sees them.
std::vector<Key> keysOf(const std::string& bytes) {
    CSimpleIniA ini{false, true, false};
    ini.SetSpaces(false);
    std::vector<Key> keys;
    if (ini.LoadData(bytes.data(), bytes.size()) < 0) return keys;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& s : sections) {
        CSimpleIniA::TNamesDepend names;
        ini.GetAllKeys(s.pItem, names);
        for (const auto& k : names) keys.push_back({s.pItem, k.pItem});
    }
    return keys;
}

bool written(const Key& k) {
    auto same = [](const std::string& a, const char* b) {
        if (a.size() != std::char_traits<char>::length(b)) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    if (!same(k.section, kSection)) return false;
    for (const char* key : {"Screen-x", "Screen-y", "Last-dir", "OEM-dir"})
        if (same(k.key, key)) return true;
    return false;
}

std::string withoutEmptyLines(std::string text) {
    std::string::size_type at;
    while ((at = text.find("\r\n\r\n")) != std::string::npos) text.erase(at, 2);
    if (text.rfind("\r\n", 0) == 0) text.erase(0, 2);
    return text;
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

    Settings first(path);
    const int x = first.readInteger(kSection, "Screen-x", 200);
    const int y = first.readInteger(kSection, "Screen-y", 320);
    first.readString(kSection, "OEM-dir", "");
    const std::string lastDirBefore = first.readString(kSection, "Last-dir", kMissing);
    first.readBool(kSection, "zelmor-intro", false);
    const std::vector<Key> keys = keysOf(bytes);
    std::vector<std::string> before;
    for (const Key& k : keys) before.push_back(first.readString(k.section, k.key, kMissing));

    // as the close writes them
    first.writeInteger(kSection, "Screen-x", x - 7);
    first.writeInteger(kSection, "Screen-y", y + 7);
    first.writeString(kSection, "Last-dir", lastDir);
    const std::string oem = first.readString(kSection, "OEM-dir", "N/A");
    if (oem == "N/A") first.writeString(kSection, "OEM-dir", "");
    // A file with a NUL byte reads as empty and is never written over; a
    // save that would change what the other keys read is refused, and the
    // file then stays as it was.
    const bool binary = bytes.find('\0') != std::string::npos;
    try {
        first.save();
        FUZZ_CHECK(!binary, "a binary file was written over");
    } catch (const std::exception& e) {
        FUZZ_CHECK(readBack(path) == bytes, std::string("a refused save changed the file: ") + e.what());
        if (binary) FUZZ_CHECK(x == 200 && y == 320, "a binary file gave a position");
        return 0;
    }
    const std::string saved = readBack(path);

    Settings second(path);
    FUZZ_CHECK(second.readInteger(kSection, "Screen-x", 0) == x - 7, "Screen-x");
    FUZZ_CHECK(second.readInteger(kSection, "Screen-y", 0) == y + 7, "Screen-y");
    // a line end cannot stand in a value: the file keeps the folder it had
    const bool oneLine = lastDir.find_first_of("\r\n") == std::string::npos;
    FUZZ_CHECK(second.readString(kSection, "Last-dir", kMissing) == (oneLine ? lastDir : lastDirBefore),
               "Last-dir " + fuzz::shown(lastDir) + " reads back as " +
                   fuzz::shown(second.readString(kSection, "Last-dir", kMissing)));
    FUZZ_CHECK(second.readString(kSection, "OEM-dir", kMissing) == (oem == "N/A" ? "" : oem), "OEM-dir");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (written(keys[i])) continue;
        const std::string now = second.readString(keys[i].section, keys[i].key, kMissing);
        FUZZ_CHECK(now == before[i], "[" + fuzz::shown(keys[i].section) + "] " + fuzz::shown(keys[i].key) + " was " +
                                         fuzz::shown(before[i]) + ", reads " + fuzz::shown(now));
    }

    // the library may drop empty lines it wrote for an empty section; all
    // else of a saved file stays as it is when it is saved again
    second.save();
    FUZZ_CHECK(withoutEmptyLines(readBack(path)) == withoutEmptyLines(saved),
               "saving the saved file changed it:\n" + fuzz::shown(saved) + "\n" + fuzz::shown(readBack(path)));
    return 0;
}
