#pragma once
// What every fuzz target shares: an invariant check that stops the run with a
// readable reason, and one scratch directory per process.
#include <filesystem>
#include <string>

namespace zelmor::fuzz {

// Prints what broke and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* file, int line, const std::string& what);

// Created on first use, removed when the process ends normally. Under
// /dev/shm when it can be, so writes that sync to disk stay cheap.
const std::filesystem::path& scratchDir();

void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Bytes shown with escapes, for failure messages.
std::string shown(const std::string& bytes);

}  // namespace zelmor::fuzz

#define FUZZ_CHECK(cond, what)                                                                   \
    do {                                                                                         \
        if (!(cond)) ::zelmor::fuzz::fail(__FILE__, __LINE__, std::string(#cond ": ") + (what)); \
    } while (0)
