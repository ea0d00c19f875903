#pragma once
// What the benchmarks work on: a scratch program directory, label files
// written for them, and codings of any length.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zelmor::bench {

// The module the generated label files describe, as a host names it.
inline constexpr const char* kPartNumber = "PN12345";
inline constexpr const char* kModuleName = "CONTROLLER-UNIT-A";

// A directory under the system's temporary directory, removed with its contents.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& prefix = "zelmor-bench");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// A label file for 40 coding bytes with every kind of line: bit labels, byte
// notes, option fields in three pairs, numeric fields, override lines.
// Byte 0 has eight bit labels, byte 1 three option fields.
std::string ControllerLabels();

// Byte 0 with `entries` option lines of one field (bits 0-7), nothing else;
// 0..53 are the entry slots a byte has.
std::string FieldEntryLabels(int entries);

// A long-coding section of about `bytes` bytes: every line is read by the
// start-up reader, no line ends the section early.
std::string BulkLabels(std::size_t bytes);

// `bytes` coding bytes as upper-case hex digits, the same for the same seed.
std::string Coding(int bytes, unsigned seed);

// Writes ControllerLabels() into dir/Labels under the name a host's start
// with a 40-byte coding looks for first, and under the plain module name
// that any coding length finds.
void WriteControllerLabels(const std::filesystem::path& programDir);
std::filesystem::path PlainLabelPath(const std::filesystem::path& programDir);

// The host's arguments for a start with this coding.
std::vector<std::string> HostArgs(const std::string& coding);

}  // namespace zelmor::bench
