#pragma once
// The bytes of a label file, read line by line.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelmor {

// A file that is no regular file (a pipe, a device, a folder) or is larger
// than LineSource::kMaxFileBytes; the message says which.
class LabelFileRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file of UTF-16 text: label files are single-byte text, and read byte by
// byte such a file holds no line the readers take, so it would show nothing
// without a word.
class LabelFileNotSingleByte : public LabelFileRefused {
  public:
    using LabelFileRefused::LabelFileRefused;
};

// Label files come from different systems, so CR LF, a lone CR and a lone LF
// each end a line. A Ctrl-Z (0x1A) ends the file: nothing after it is read.
class LineSource {
  public:
    explicit LineSource(std::string bytes);

    // Far above any label file (the largest known are a few megabytes), far
    // below what a reader could hold several times over.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

    // Throws std::runtime_error naming the path when the file cannot be read,
    // LabelFileRefused when it is no regular file or is larger than the bound,
    // LabelFileNotSingleByte when it is UTF-16 text.
    static LineSource fromFile(const std::filesystem::path& path);

    // The next line without its line end; at the end of the file an empty line.
    std::string readLine();
    // The same without a copy: copies of a source share their bytes and never
    // change them, so the view stays valid while one of them lives.
    std::string_view readLineView();

    // The next character is a line end, or the file has ended: the line after
    // the one in hand is empty.
    bool blankAhead() const { return eof() || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'; }

    // Every character still to be read has a code of 32 or less, or none is left.
    bool onlyBlanksRemain() const { return pos_ >= blanksFrom_; }

    bool eof() const { return pos_ >= end_; }

    // Every byte the source was made of, a Ctrl-Z and what follows it
    // included: the file as it was read, for its digest.
    std::string_view bytes() const { return {bytes_.get(), size_}; }

    // 1-based number of the line last read; 0 before the first. Reading past
    // the end does not count as a line.
    int lineNumber() const { return lineNumber_; }

  private:
    LineSource(std::shared_ptr<const char[]> bytes, std::size_t size);

    std::shared_ptr<const char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    // Just after the last character above 32: the readers ask whether only
    // blanks remain for every line, and a scan to the end each time would
    // take a file of many blank lines quadratic time.
    std::size_t blanksFrom_ = 0;
    int lineNumber_ = 0;
};

}  // namespace zelmor
