#pragma once
// The editor's outside world through Qt: the program directory, the screen,
// the clipboard, message boxes and the file-open dialog.
#include "form/layout.h"
#include "form/platform.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace zelmor::ui {

// "Desc|pat;pat|Desc2|pat" as Qt writes it: "Desc (pat pat);;Desc2 (pat)".
QString qtFileFilter(const std::string& filter);

struct ShownMessage {
    enum class Kind { Error, Information } kind;
    QString title;
    QString text;
};

class QtPlatform : public Platform {
  public:
    // The window outer height the design positions are drawn for.
    static constexpr int kDesignOuterHeight = layout::DesignOuterHeight;
    // A sizeable window's frame on the host's desktop, for when the real one
    // is not known (before the window shows, offscreen, no window manager).
    static constexpr int kEstimatedFrameWidth = 16;
    static constexpr int kEstimatedFrameHeight = 39;

    // Without a directory the program directory is the executable's.
    QtPlatform() = default;
    explicit QtPlatform(std::filesystem::path programDir) : dir_(std::move(programDir)) {}

    // The window whose frame is measured and which owns the dialogs.
    void setWindow(QWidget* window) { window_ = window; }

    // Headless runs and tests: message boxes go here instead of the screen.
    // Without a sink on the offscreen platform they are only recorded, since
    // nobody could press OK there.
    void setMessageSink(std::function<void(const ShownMessage&)> sink) { sink_ = std::move(sink); }
    // Answers file dialogs instead of the user; nothing means cancelled.
    void setDialogAnswerer(std::function<std::optional<std::string>(const FileDialogRequest&)> answerer) {
        answerer_ = std::move(answerer);
    }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    // Tests: the usable areas of made-up screens instead of the real ones. A
    // point on none of them belongs to the first, as one off every real screen
    // belongs to the primary screen.
    void setAvailableAreas(std::vector<ScreenArea> areas) { areas_ = std::move(areas); }
    // Asked while a message box is open: true closes the box, as the user's
    // OK would (the host's stop request must not wait for a user).
    void setBoxCloser(std::function<bool()> closeNow) { closeNow_ = std::move(closeNow); }

    // While the window has not shown yet, a message box would come before it,
    // unfocused: its boxes wait, and show over the window once it does.
    void holdMessages() { holding_ = true; }
    void showHeldMessages();

    std::filesystem::path programDir() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    int initialOuterHeight() const override;
    int frameWidth() const override;
    ScreenArea availableArea(int left, int top) const override;
    int windowOuterHeight() const override;
    // Outer height minus client height, estimated like frameWidth.
    int frameHeight() const;

    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;

    void showError(const std::string& text) override;
    void showInformation(const std::string& title, const std::string& text) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    // A question box with "Go back" and "Close without returning"; with a
    // message sink or offscreen it is recorded and answered "go back".
    bool askGoBack(const std::string& text) override;

  private:
    bool headless() const;
    bool frameKnown() const;
    void deliver(ShownMessage message);
    void showBox(const ShownMessage& message);

    std::optional<std::filesystem::path> dir_;
    QPointer<QWidget> window_;
    std::function<void(const ShownMessage&)> sink_;
    std::function<bool()> closeNow_;
    std::function<std::optional<std::string>(const FileDialogRequest&)> answerer_;
    std::vector<ShownMessage> messages_;
    std::vector<ScreenArea> areas_;
    bool holding_ = false;
    std::vector<ShownMessage> held_;
};

}  // namespace zelmor::ui
