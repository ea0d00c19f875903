#include "app/settings.h"

#include "app/file_io.h"
#include "coding/numbers.h"

// The header ships without its UTF conversion helper: keep bytes as they are.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace zelmor {

struct Settings::Impl {
    CSimpleIniA ini{false, true, false};  // not UTF-8, keys may repeat, no multi-line
};

Settings::Settings(std::filesystem::path path) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    impl_->ini.SetSpaces(false);
    std::string bytes;
    if (ReadWholeFile(path_, bytes)) {
        if (impl_->ini.LoadData(bytes.data(), bytes.size()) < 0) impl_->ini.Reset();
    }
}

Settings::~Settings() = default;

std::string Settings::readString(const std::string& section, const std::string& key, const std::string& fallback) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : fallback;
}

int Settings::readInteger(const std::string& section, const std::string& key, int fallback) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v || !*v) return fallback;
    // StrToInt would also take a bare "x" before hexadecimal digits; the file
    // knows only "0x", "0X" and "$"
    const std::size_t at = (*v == '+' || *v == '-') ? 1 : 0;
    if (v[at] == 'x' || v[at] == 'X') return fallback;
    try {
        return StrToInt(v);
    } catch (const ConversionError&) {
        return fallback;
    }
}

bool Settings::readBool(const std::string& section, const std::string& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void Settings::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void Settings::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // a line end would start a line of its own in the file, read back as
    // another key; such a value cannot be kept, so the old one stays
    if (value.find_first_of("\r\n") != std::string::npos) return;
    // replace every copy of a repeated key with one
    impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr, true);
}

void Settings::save() const {
    std::string lf;
    if (impl_->ini.Save(lf, false) < 0) throw std::runtime_error("Cannot write " + path_.string());
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 16);
    for (std::size_t i = 0; i < lf.size(); ++i) {
        if (lf[i] == '\n' && (i == 0 || lf[i - 1] != '\r')) crlf += '\r';
        crlf += lf[i];
    }
    WriteFileAtomic(path_, crlf);
}

}  // namespace zelmor
