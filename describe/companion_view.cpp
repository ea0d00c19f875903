#include "describe/companion_view.h"

#include "core/native_file.h"
#include "core/text.h"

namespace zelmor::companion {

namespace fs = std::filesystem;

// As the window shows label bytes: valid UTF-8 as it is, anything else as Windows-1252.
std::string utf8(const std::string& bytes) {
    return LabelBytesToUtf8(bytes);
}

std::string quoted(const std::string& text) {
    return "\"" + utf8(text) + "\"";
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

CodingDescription describe(const std::string& coding, const fs::path& labels) {
    // by the name as given: made absolute, Windows turns it into the device's own
    if (const std::string device = DeviceNameRefusal(labels.filename().string()); !device.empty())
        throw InputError("Cannot open label file " + labels.string() + ": " + device);
    try {
        return DescribeCoding(coding, labels);
    } catch (const DescriptionError& e) {
        throw InputError(e.what());
    }
}

std::string onOff(bool set) {
    return set ? "on" : "off";
}

}  // namespace zelmor::companion
