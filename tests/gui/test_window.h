#pragma once
// One real window for a Qt test: a program folder of its own (holding a label
// file under Labels/ when one is given), a platform that answers no file
// dialog and keeps message boxes out of the way, the form and its window.
#include "form/window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <optional>

namespace zelmor::test {

struct TestWindow {
    explicit TestWindow(const QString& labelName = {}, const QByteArray& labels = {}) {
        if (!dir.isValid()) return;
        if (!labelName.isEmpty()) {
            QFile file(dir.path() + "/Labels/" + labelName);
            if (!QDir(dir.path()).mkdir("Labels") || !file.open(QIODevice::WriteOnly) ||
                file.write(labels) != labels.size())
                return;
        }
        platform = std::make_unique<ui::QtPlatform>(std::filesystem::path(dir.path().toStdString()));
        platform->setMessageSink([](const ui::ShownMessage&) {});
        platform->setDialogAnswerer([](const FileDialogRequest&) { return std::optional<std::string>(); });
        form = makeForm(*platform);
        window = std::make_unique<ui::MainWindow>(*form, *platform);
        platform->setWindow(window.get());
    }
    ~TestWindow() {
        // the window before the form it shows, the form before its platform
        window.reset();
        form.reset();
        platform.reset();
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    bool valid() const { return window != nullptr; }

    QTemporaryDir dir;
    std::unique_ptr<ui::QtPlatform> platform;
    std::unique_ptr<TFormZelmor> form;
    std::unique_ptr<ui::MainWindow> window;
};

}  // namespace zelmor::test
