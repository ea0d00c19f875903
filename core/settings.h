#pragma once
// "Zelmor.ini": section "Software" keeps the window position and directories.
// Writing changes only the lines of the keys written; every other byte of the
// file (other sections, comments, spacing, line ends) stays as it was.
#include <filesystem>
#include <memory>
#include <string>

namespace zelmor {

class Settings {
  public:
    // A missing file reads as empty. So does one that cannot be read whole (no
    // permission, no regular file, over a megabyte) or has a NUL byte (binary,
    // UTF-16); save() then leaves it as it is. Section and key names match
    // whatever their letter case.
    explicit Settings(std::filesystem::path path);
    ~Settings();

    // The value's leading number: decimal, or hexadecimal after "0x", "0X" or
    // "$" ("150 ; left" is 150); no number, one with other characters joined
    // to it ("-50x") or one out of range gives the default.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    bool readBool(const std::string& section, const std::string& key, bool fallback) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A text as a name is written: in double quotes the text between them
    // (`""` is empty); else up to a ";" or "#" that starts the value or
    // follows a blank ("x.db ; mine" is "x.db"), blanks around it left out.
    std::string readText(const std::string& section, const std::string& key, const std::string& fallback) const;

    void writeInteger(const std::string& section, const std::string& key, int value);
    // A value holding a line end or another control character (the tab
    // aside), or blanks at its ends, is not written (it would not read back
    // or would shift the file's lines): the key keeps its value. A key of several
    // copies keeps the first; a missing key ends its section.
    void writeString(const std::string& section, const std::string& key, const std::string& value);

    // Writes the file when a value changed; new lines take the file's line
    // end (CR LF for a new file). Throws std::runtime_error on failure, for a
    // file that was not read whole or was read as binary, and for a settings
    // file that is a symbolic link (never written through: the link and the
    // file it names stay as they are).
    void save() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path path_;
};

}  // namespace zelmor
