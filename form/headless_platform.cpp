#include "form/headless_platform.h"

#include "core/native_file.h"

namespace zelmor {

std::optional<std::string> HeadlessPlatform::openFileDialog(const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return std::nullopt;  // nobody answers: as if cancelled
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) return std::nullopt;
    // with "/" between folders everywhere, as Qt's file dialog answers
    return (dir_ / PathFromText(*answer)).generic_string();
}

bool HeadlessPlatform::askGoBack(const std::string& text) {
    messages_.push_back(text);
    if (questionAnswers_.empty()) return true;
    const bool goBack = questionAnswers_.front();
    questionAnswers_.pop_front();
    return goBack;
}

}  // namespace zelmor
