#include "core/settings.h"

#include "core/file_io.h"
#include "core/numbers.h"

// The header ships without its UTF conversion helper: keep bytes as they are.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace zelmor {

struct Settings::Impl {
    CSimpleIniA ini{false, true, false};  // not UTF-8, keys may repeat, no multi-line
    // The file holds a NUL byte (binary, or UTF-16 as some editors save it):
    // the library reads only up to it, so a save would lose the rest.
    bool binary = false;
};

Settings::Settings(std::filesystem::path path) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    impl_->ini.SetSpaces(false);
    std::string bytes;
    if (ReadWholeFile(path_, bytes)) {
        impl_->binary = bytes.find('\0') != std::string::npos;
        if (impl_->binary || impl_->ini.LoadData(bytes.data(), bytes.size()) < 0) impl_->ini.Reset();
    }
}

Settings::~Settings() = default;

namespace {

// Every key of `ini` with all its values reads the same from `saved`.
bool readsTheSame(const CSimpleIniA& ini, const std::string& saved) {
    CSimpleIniA again{false, true, false};
    if (again.LoadData(saved.data(), saved.size()) < 0) return false;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& section : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) {
            CSimpleIniA::TNamesDepend was, now;
            ini.GetAllValues(section.pItem, key.pItem, was);
            again.GetAllValues(section.pItem, key.pItem, now);
            if (was.size() != now.size()) return false;
            auto w = was.begin();
            for (auto n = now.begin(); n != now.end(); ++n, ++w)
                if (std::string(w->pItem) != n->pItem) return false;
        }
    }
    return true;
}

}  // namespace

std::string Settings::readString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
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
    if (impl_->binary) throw std::runtime_error(path_.string() + " is no text file; it is left as it is");
    std::string lf;
    if (impl_->ini.Save(lf, false) < 0) throw std::runtime_error("Cannot write " + path_.string());
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 16);
    for (std::size_t i = 0; i < lf.size(); ++i) {
        if (lf[i] == '\n' && (i == 0 || lf[i - 1] != '\r')) crlf += '\r';
        crlf += lf[i];
    }
    // A malformed line (a section without its "]") can make the library
    // write what it then reads differently; such a file is left alone.
    if (!readsTheSame(impl_->ini, crlf))
        throw std::runtime_error(path_.string() + " cannot be written without changing its other settings");
    WriteFileAtomic(path_, crlf);
}

}  // namespace zelmor
