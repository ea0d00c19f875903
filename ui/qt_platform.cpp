#include "ui/qt_platform.h"

#include "ui/screen_fit.h"
#include "ui/text_codec.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include <cstdio>

namespace zelmor::ui {

namespace {
// how soon an open message box notices the host's stop request
constexpr int kBoxCheckMilliseconds = 200;
}  // namespace

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = fromBytes(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // a description that already lists its patterns would show them twice
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open > 0) description = description.left(open).trimmed();
        }
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

std::filesystem::path QtPlatform::programDir() const {
    if (dir_) return *dir_;
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

int QtPlatform::screenWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1920;
}

int QtPlatform::screenHeight() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 1080;
}

// Qt positions are logical pixels, which the desktop's scale already
// enlarges, so the design positions hold at any scale and the model's own
// factor stays 1.
int QtPlatform::initialOuterHeight() const {
    return kDesignOuterHeight;
}

ScreenArea QtPlatform::availableArea(int left, int top) const {
    if (!areas_.empty()) {
        for (const ScreenArea& a : areas_)
            if (left >= a.left && left < a.left + a.width && top >= a.top && top < a.top + a.height) return a;
        return areas_.front();
    }
    const QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, screenWidth(), screenHeight()};
    const QRect r = usableArea(screen);
    return {r.x(), r.y(), r.width(), r.height()};
}

int QtPlatform::windowOuterHeight() const {
    return window_ ? window_->height() + frameHeight() : kDesignOuterHeight;
}

// A window on the screen without a frame has none: no window manager draws
// one. Before it shows, and offscreen, the frame is not known yet.
bool QtPlatform::frameKnown() const {
    return window_ && window_->isVisible() && !headless() && window_->windowHandle() &&
           window_->windowHandle()->isExposed();
}

int QtPlatform::frameWidth() const {
    if (window_ && window_->isVisible()) {
        const int frame = window_->frameGeometry().width() - window_->width();
        if (frame > 0 || frameKnown()) return std::max(0, frame);
    }
    return kEstimatedFrameWidth;
}

int QtPlatform::frameHeight() const {
    if (window_ && window_->isVisible()) {
        const int frame = window_->frameGeometry().height() - window_->height();
        if (frame > 0 || frameKnown()) return std::max(0, frame);
    }
    return kEstimatedFrameHeight;
}

void QtPlatform::setClipboard(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(fromBytes(text));
}

std::string QtPlatform::clipboard() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? toBytes(clipboard->text()) : std::string();
}

bool QtPlatform::headless() const {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

namespace {

// A box shown over its window takes the keyboard, also where no window
// manager would give it: Enter then presses its default button.
void takeKeyboard(QMessageBox& box) {
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
        if (QPushButton* button = box.defaultButton()) button->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace

void QtPlatform::showBox(const ShownMessage& message) {
    QMessageBox box(message.kind == ShownMessage::Kind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    message.title, message.text, QMessageBox::Ok, window_);
    box.setDefaultButton(QMessageBox::Ok);
    // the box's own event loop runs this check, so a stop request is seen
    // while it is open, even before the window's timer runs
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &box, [&] {
        if (closeNow_ && closeNow_()) box.done(QMessageBox::Ok);
    });
    check.start(kBoxCheckMilliseconds);
    takeKeyboard(box);
    box.exec();
}

void QtPlatform::deliver(ShownMessage message) {
    if (sink_) {
        sink_(message);
    } else if (headless()) {
        std::fprintf(stderr, "zelmor: %s\n", qPrintable(message.text));
    } else if (holding_) {
        held_.push_back(message);
    } else {
        showBox(message);
    }
    messages_.push_back(std::move(message));
}

void QtPlatform::showHeldMessages() {
    holding_ = false;
    const std::vector<ShownMessage> held = std::move(held_);
    held_.clear();
    for (const ShownMessage& message : held) {
        // the host's stop request closes the boxes still to come as well
        if (closeNow_ && closeNow_()) break;
        showBox(message);
    }
}

void QtPlatform::showError(const std::string& text) {
    deliver({ShownMessage::Kind::Error, QStringLiteral("Zelmor"), fromBytes(text)});
}

void QtPlatform::showInformation(const std::string& title, const std::string& text) {
    deliver({ShownMessage::Kind::Information, fromBytes(title), fromBytes(text)});
}

bool QtPlatform::askGoBack(const std::string& text) {
    ShownMessage message{ShownMessage::Kind::Error, QStringLiteral("Zelmor"), fromBytes(text)};
    if (sink_ || headless()) {
        deliver(std::move(message));
        return true;  // nobody can answer: staying loses nothing
    }
    QMessageBox box(QMessageBox::Warning, message.title, message.text, QMessageBox::NoButton, window_);
    QPushButton* back = box.addButton(QStringLiteral("Go back"), QMessageBox::RejectRole);
    box.addButton(QStringLiteral("Close without returning"), QMessageBox::DestructiveRole);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    takeKeyboard(box);
    box.exec();
    messages_.push_back(std::move(message));
    return box.clickedButton() == back;
}

std::optional<std::string> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    if (answerer_) return answerer_(request);
    if (headless()) return std::nullopt;  // nobody can choose: as if cancelled
    // Qt's own dialog, which is fitted to the screen like every window here
    const QString chosen =
        QFileDialog::getOpenFileName(window_, fromBytes(request.title), QFile::decodeName(request.initialDir.c_str()),
                                     qtFileFilter(request.filter), nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace zelmor::ui
