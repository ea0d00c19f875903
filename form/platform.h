#pragma once
// What the editor needs from outside its own window: files live in the program
// directory, messages and dialogs go to the user, text goes to the clipboard.
#include "core/native_file.h"
#include "form/placement.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zelmor {

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "Label files (*.xpl *.lbl)|*.xpl;*.lbl|All files (*)|*"
    std::string initialDir;
};

class Platform {
  public:
    virtual ~Platform() = default;

    virtual std::filesystem::path programDir() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The window's outer height when it is created; sets the layout scale.
    virtual int initialOuterHeight() const = 0;
    // Outer width minus client width (the window frame).
    virtual int frameWidth() const = 0;
    // The area windows may use on the screen that holds the point (the
    // nearest screen when none does).
    virtual ScreenArea availableArea(int /*left*/, int /*top*/) const { return {0, 0, screenWidth(), screenHeight()}; }
    // The window's outer height as it will show, for placing it.
    virtual int windowOuterHeight() const { return initialOuterHeight(); }

    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;

    // An error message box with an OK button.
    virtual void showError(const std::string& text) = 0;
    // An information box (about).
    virtual void showInformation(const std::string& title, const std::string& text) = 0;
    // A question with two answers: go back to the window (true), or go on
    // with what the text says will happen instead (false).
    virtual bool askGoBack(const std::string& text) = 0;
    // The chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;

    // A mapped network drive replaced by its network name (Windows).
    virtual std::string expandNetworkPath(const std::string& path) const { return native::NetworkName(path); }
};

}  // namespace zelmor
