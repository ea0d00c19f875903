#include "core/line_source.h"

#include "core/native_file.h"
#include "core/text.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zelmor {

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

LineSource::LineSource(std::string bytes) {
    // the string's own storage, which stays where it is while a copy of the source lives
    const auto owner = std::make_shared<std::string>(std::move(bytes));
    *this = LineSource(std::shared_ptr<const char[]>(owner, owner->data()), owner->size());
}

LineSource::LineSource(std::shared_ptr<const char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {
    const std::string_view all(bytes_.get(), size);
    end_ = all.find(kCtrlZ);
    if (end_ == std::string_view::npos) end_ = size;
    blanksFrom_ = end_;
    while (blanksFrom_ > 0 && static_cast<unsigned char>(all[blanksFrom_ - 1]) <= 32) --blanksFrom_;
}

LineSource LineSource::fromFile(const std::filesystem::path& path) {
    // Only a regular file has an end: a pipe would wait for a writer for
    // ever, a device like /dev/zero never ends. An ifstream also opens a
    // directory without complaint, then fails to read it.
    // by its name, before anything is opened: on Windows it is a device
    if (const std::string device = DeviceNameRefusal(path.filename().string()); !device.empty())
        throw LabelFileRefused("Cannot open label file " + path.string() + ": " + device);
    std::error_code ec;
    const auto status = std::filesystem::status(native::LongPath(path), ec);
    if (std::filesystem::is_directory(status))
        throw std::runtime_error("Cannot open label file " + path.string() + ": it is a directory");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw LabelFileRefused("Cannot open label file " + path.string() + ": it is not a regular file");
    std::ifstream in(native::LongPath(path), std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open label file " + path.string());
    const auto tooLarge = [&] {
        return LabelFileRefused("Cannot open label file " + path.string() + ": it is larger than " +
                                std::to_string(kMaxFileBytes >> 20) + " MB");
    };
    const auto checked = [&](std::string_view all) {
        if (LooksLikeUtf16(all))
            throw LabelFileNotSingleByte("Cannot open label file " + path.string() +
                                         ": it is UTF-16 text; label files are single-byte text");
    };
    // One read of the whole file: copying it character by character through
    // stream iterators cost more than splitting it into lines. The storage is
    // not filled before the read, which would cost as much again.
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
    if (in.seekg(0, std::ios::end)) {
        const std::streamoff length = in.tellg();
        in.seekg(0, std::ios::beg);
        if (length > static_cast<std::streamoff>(kMaxFileBytes)) throw tooLarge();
        if (length > 0) {
            bytes = std::make_shared_for_overwrite<char[]>(static_cast<std::size_t>(length));
            in.read(bytes.get(), static_cast<std::streamsize>(length));
            size = static_cast<std::size_t>(in.gcount());
        }
    }
    if (!in.bad()) {
        // whatever the size did not tell: a stream that cannot seek, a file that grew
        in.clear();
        std::istreambuf_iterator<char> more(in);
        if (more != std::istreambuf_iterator<char>()) {
            std::string all(bytes.get(), bytes.get() + size);
            for (std::istreambuf_iterator<char> end; more != end; ++more) {
                if (all.size() >= kMaxFileBytes) throw tooLarge();
                all += *more;
            }
            if (in.bad()) throw std::runtime_error("Cannot read label file " + path.string());
            checked(all);
            return LineSource(std::move(all));
        }
    }
    if (in.bad()) throw std::runtime_error("Cannot read label file " + path.string());
    checked(std::string_view(bytes.get(), size));
    return LineSource(std::move(bytes), size);
}

std::string LineSource::readLine() {
    return std::string(readLineView());
}

std::string_view LineSource::readLineView() {
    if (eof()) return {};
    // the line ends at its first CR or LF; both searches run over whole words
    const char* base = bytes_.get();
    const void* lf = std::memchr(base + pos_, '\n', end_ - pos_);
    const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : end_;
    const void* cr = std::memchr(base + pos_, '\r', lfAt - pos_);
    const std::size_t stop = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : lfAt;
    const std::string_view line(base + pos_, stop - pos_);
    pos_ = stop;
    if (pos_ < end_) {
        const char lineEnd = base[pos_++];
        if (lineEnd == '\r' && pos_ < end_ && base[pos_] == '\n') ++pos_;
    }
    ++lineNumber_;
    return line;
}

}  // namespace zelmor
