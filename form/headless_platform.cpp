#include "form/headless_platform.h"

namespace zelmor {

std::optional<std::string> HeadlessPlatform::openFileDialog(const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return std::nullopt;  // nobody answers: as if cancelled
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) return std::nullopt;
    return (dir_ / *answer).string();
}

}  // namespace zelmor
