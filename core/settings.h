#pragma once
// "Zelmor.ini": section "Software" keeps the window position and directories.
// Other sections, keys and comments in the file are kept when it is written.
#include <filesystem>
#include <memory>
#include <string>

namespace zelmor {

class Settings {
  public:
    // A missing or unreadable file reads as empty; so does one with a NUL
    // byte (binary, UTF-16), which save() then leaves as it is.
    explicit Settings(std::filesystem::path path);
    ~Settings();

    // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives the default.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    bool readBool(const std::string& section, const std::string& key, bool fallback) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;

    void writeInteger(const std::string& section, const std::string& key, int value);
    // A value holding a line end is not written: the key keeps its value.
    void writeString(const std::string& section, const std::string& key, const std::string& value);

    // Writes the file with CR LF line ends; throws std::runtime_error on
    // failure and for a file read as binary.
    void save() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path path_;
};

}  // namespace zelmor
