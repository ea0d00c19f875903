#include "labels/line_source.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zelmor {

namespace {

constexpr char kCtrlZ = '\x1A';

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

LineSource::LineSource(std::string bytes) : bytes_(std::move(bytes)) {
    end_ = bytes_.find(kCtrlZ);
    if (end_ == std::string::npos) end_ = bytes_.size();
    blanksFrom_ = end_;
    while (blanksFrom_ > 0 && static_cast<unsigned char>(bytes_[blanksFrom_ - 1]) <= 32) --blanksFrom_;
}

LineSource LineSource::fromFile(const std::filesystem::path& path) {
    // an ifstream opens a directory without complaint, then fails to read it
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw std::runtime_error("Cannot open label file " + path.string() + ": it is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open label file " + path.string());
    // One read of the whole file: copying it character by character through
    // stream iterators cost more than splitting it into lines.
    std::string bytes;
    if (in.seekg(0, std::ios::end)) {
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            in.read(bytes.data(), static_cast<std::streamsize>(size));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    if (!in.bad()) {
        // whatever the size did not tell: a stream that cannot seek, a file that grew
        in.clear();
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) throw std::runtime_error("Cannot read label file " + path.string());
    return LineSource(std::move(bytes));
}

std::string LineSource::readLine() {
    std::string line;
    readLine(line);
    return line;
}

void LineSource::readLine(std::string& into) {
    if (eof()) {
        into.clear();
        return;
    }
    // the line ends at its first CR or LF; both searches run over whole words
    const char* base = bytes_.data();
    const void* lf = std::memchr(base + pos_, '\n', end_ - pos_);
    const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : end_;
    const void* cr = std::memchr(base + pos_, '\r', lfAt - pos_);
    const std::size_t stop = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : lfAt;
    into.assign(bytes_, pos_, stop - pos_);
    pos_ = stop;
    if (pos_ < end_) {
        const char lineEnd = bytes_[pos_++];
        if (lineEnd == '\r' && pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
    }
    ++lineNumber_;
}

bool LineSource::blankAhead() const { return eof() || isLineEnd(bytes_[pos_]); }

bool LineSource::onlyBlanksRemain() const { return pos_ >= blanksFrom_; }

bool LineSource::eof() const { return pos_ >= end_; }

int LineSource::lineNumber() const { return lineNumber_; }

} // namespace zelmor
