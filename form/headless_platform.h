#pragma once
// A platform without a screen: records what the user would see and answers
// dialogs from a queue. Used by the scenario driver and the tests.
#include "form/layout.h"
#include "form/platform.h"

#include <deque>
#include <vector>

namespace zelmor {

class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(std::filesystem::path dir) : dir_(std::move(dir)) {}

    std::filesystem::path programDir() const override { return dir_; }
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    int initialOuterHeight() const override { return outerHeight_; }
    int frameWidth() const override { return frameWidth_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }
    std::string clipboard() const override { return clipboard_; }
    void showError(const std::string& text) override { messages_.push_back(text); }
    void showInformation(const std::string& title, const std::string& text) override {
        messages_.push_back(title + ": " + text);
    }
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    // The question is recorded with the messages; the answer comes from a
    // queue, and going back when nobody answers loses nothing.
    bool askGoBack(const std::string& text) override;

    void setScreen(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }
    void setOuterHeight(int h) { outerHeight_ = h; }
    void setFrameWidth(int w) { frameWidth_ = w; }
    // A dialog answer: a path relative to the program directory, or nothing (cancel).
    void queueDialogAnswer(std::optional<std::string> relativePath) { answers_.push_back(std::move(relativePath)); }

    // The answer to the next question box: true goes back to the window.
    void queueQuestionAnswer(bool goBack) { questionAnswers_.push_back(goBack); }

    const std::vector<std::string>& messages() const { return messages_; }
    std::vector<std::string> takeMessages() {
        auto m = std::move(messages_);
        messages_.clear();
        return m;
    }
    // The requests the editor made, newest last.
    const std::vector<FileDialogRequest>& dialogRequests() const { return requests_; }

  private:
    std::filesystem::path dir_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    int outerHeight_ = layout::DesignOuterHeight;
    int frameWidth_ = 16;
    std::string clipboard_;
    std::vector<std::string> messages_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<FileDialogRequest> requests_;
    std::deque<bool> questionAnswers_;
};

}  // namespace zelmor
