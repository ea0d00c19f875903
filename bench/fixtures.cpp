/*
 * Prepares repeatable input for the benchmarks: a temporary directory, label files and codings.
 * Label text is built in memory line by line, with one helper turning a byte number into that
 * byte's lines, and reaches the disk through WriteFile. Nothing depends on the clock or on a
 * random source, so equal arguments give equal text and runs can be compared.
 */
#include "bench/fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zelmor::bench {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside the buffer itself, so they must stay last and pattern holds
    // the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory like " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With the error code, a removal that fails leaves files behind instead of throwing out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

namespace {

std::string hex2(int v) {
    // Two digits and the terminator fit because the mask keeps one byte: 300 gives 2C.
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

std::string dec2(int v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The lines of one byte, by the kind the byte number picks.
void appendByte(std::string& out, int b) {
    const std::string lc = "LC," + dec2(b) + ",";
    auto line = [&](const std::string& rest) { out += lc + rest + "\r\n"; };
    // Five kinds in turn, so 40 bytes hold eight of each. Byte 2 becomes "LC,02,0-7,5,Idle speed
    // offset (rpm)".
    switch (b % 5) {
        case 0:
            for (int k = 0; k < 8; ++k)
                line(std::to_string(k) + ",Function " + std::to_string(k) + " of byte " + std::to_string(b));
            break;
        case 1:
            for (int v = 0; v < 4; ++v) line("0~1," + hex2(v) + ",Language " + std::to_string(v));
            // The shift puts the value where its bits sit in the byte: values 0 to 2 give 00, 04
            // and 08.
            for (int v = 0; v < 3; ++v) line("2~3," + hex2(v << 2) + ",Units " + std::to_string(v));
            for (int v = 0; v < 4; ++v) line("4~7," + hex2(v << 4) + ",Region " + std::to_string(v));
            break;
        case 2:
            line("0-7,5,Idle speed offset (rpm)");
            break;
        case 3:
            for (int k = 0; k < 4; ++k) line(std::to_string(k) + ",Option " + std::to_string(k));
            line("7=1,Service mode[[Set by the workshop tool only]]");
            break;
        default:
            line("X,Reserved byte: leave at 00");
            line("6,Test mode");
            break;
    }
}

}  // namespace

std::string ControllerLabels() {
    std::string out = "; Generated for the benchmarks: a made-up controller with 40 coding bytes\r\n";
    for (int b = 0; b < 40; ++b) appendByte(out, b);
    out += "; end of the long-coding section\r\n";
    return out;
}

std::string FieldEntryLabels(int entries) {
    std::string out = "; Generated for the benchmarks: byte 0 with " + std::to_string(entries) + " field entries\r\n";
    for (int e = 0; e < entries; ++e) out += "LC,00,0~7," + hex2(e) + ",Variant " + std::to_string(e) + "\r\n";
    out += "LC,01,0,Function 0 of byte 1\r\n";
    out += "; end\r\n";
    return out;
}

std::string BulkLabels(std::size_t bytes) {
    std::string out = "; Generated for the benchmarks: a long section\r\n";
    out.reserve(bytes + 4096);
    // Wrapping at 40 keeps byte numbers within two digits. The loop stops after the byte that
    // reaches the size, so the result runs slightly over.
    for (int b = 0; out.size() < bytes; b = (b + 1) % 40) appendByte(out, b);
    out += "; end\r\n";
    return out;
}

std::string Coding(int bytes, unsigned seed) {
    std::string out;
    unsigned x = seed * 2654435761u + 12345u;
    for (int i = 0; i < bytes; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, as the lowest bits of such a generator repeat quickly.
        // Unsigned overflow simply wraps.
        out += hex2(static_cast<int>(x >> 16));
    }
    return out;
}

fs::path PlainLabelPath(const fs::path& programDir) {
    return programDir / "Labels" / (std::string(kPartNumber) + "-" + kModuleName + ".xpl");
}

void WriteControllerLabels(const fs::path& programDir) {
    const std::string labels = ControllerLabels();
    WriteFile(programDir / "Labels" / (std::string(kPartNumber) + "-" + kModuleName + "-40Byte.xpl"), labels);
    WriteFile(PlainLabelPath(programDir), labels);
}

std::vector<std::string> HostArgs(const std::string& coding) {
    return {coding, kPartNumber, kModuleName};
}

}  // namespace zelmor::bench
