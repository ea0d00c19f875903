#pragma once
// A new empty folder of its own under the system's temporary folder, removed
// with everything in it when the test is done. Its name is made unique by
// mkdtemp, so two test runs at once (two builds, two ctest runs) never share one.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace zelmor {

class ScratchDir {
  public:
    explicit ScratchDir(const std::string& prefix = "zelmor-test") {
        const auto temp = std::filesystem::temp_directory_path();
#ifdef _WIN32
        // no mkdtemp here: a random name, taken only when create_directory made it
        std::random_device rd;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const auto dir = temp / (prefix + "-" + std::to_string(rd()));
            if (std::filesystem::create_directory(dir)) path_ = dir;
        }
        if (path_.empty()) ADD_FAILURE() << "cannot make a temporary folder in " << temp.string();
#else
        std::string pattern = (temp / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
        else
            ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
#endif
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace zelmor
