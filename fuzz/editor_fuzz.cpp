// The whole editor on the headless form: the input is a short script of user
// events, and after each event the editor's invariants are checked.
//
// The script, one command a line (LF ends a line; a CR stays in the text):
//   ini | label | open      the lines up to a line "." are the bytes of
//                           Zelmor.ini / Labels/temp.xpl (both before start) or
//                           of Labels/open.xpl, which the next dialog answers
//                           before Button2 (Label21 in short coding) is clicked
//   start A|B|C|D           start-up with these arguments ("start" alone: none)
//   type NAME TEXT          paste NAME TEXT      click NAME      focus NAME
//   key KEY [ctrl]          KEY: a name of form/keys.h (Enter, PageDown, Space, ...) or a code
//   choose NAME INDEX       cancel (a cancelled dialog, then Button2)
//   timer   stop (the host's stop file, then a tick)   resize W H   close
// Any event before "start" starts the editor without arguments. Users reach
// only what they see, so events on hidden controls are dropped.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/coding.h"
#include "core/file_io.h"
#include "core/text.h"
#include "form/window.h"
#include "form/keys.h"
#include "form/headless_platform.h"
#include "fuzz_support.h"

using namespace zelmor;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxInput = 16 * 1024;
constexpr int kMaxEvents = 300;
// Typing runs the coding entry once per character.
constexpr std::size_t kMaxTyped = 100;
// Nested coding entries and bit clicks within one event: a refresh sets the
// eight bit boxes, each box's click may refresh again, and a converted coding
// enters once more, so about ten levels are usual. A handler chain that feeds
// itself goes far past this.
constexpr int kMaxNesting = 24;
constexpr std::ptrdiff_t kMaxStack = 1024 * 1024;
// A message box the user can read.
constexpr std::size_t kMaxMessage = 4096;

struct Stats {
    int maxNesting = 0;
    std::ptrdiff_t maxStack = 0;
    ~Stats() { std::fprintf(stderr, "editor fuzz: deepest nesting %d, most stack %td bytes\n", maxNesting, maxStack); }
};
Stats stats;

std::string_view nextLine(std::string_view& rest) {
    const auto lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    return line;
}

// The bytes up to a line ".", or to the end of the script.
std::string block(std::string_view& rest) {
    const auto end = rest.find("\n.\n");
    if (rest.rfind(".\n", 0) == 0) {
        rest.remove_prefix(2);
        return {};
    }
    std::string bytes(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 3);
    return bytes;
}

std::pair<std::string, std::string> split(std::string_view s) {
    const auto blank = s.find(' ');
    if (blank == std::string_view::npos) return {std::string(s), {}};
    return {std::string(s.substr(0, blank)), std::string(s.substr(blank + 1))};
}

std::vector<std::string> arguments(std::string_view s) {
    std::vector<std::string> args;
    if (s.empty()) return args;
    for (;;) {
        const auto bar = s.find('|');
        args.emplace_back(s.substr(0, bar));
        if (bar == std::string_view::npos || args.size() == 4) break;
        s.remove_prefix(bar + 1);
    }
    return args;
}

std::optional<int> keyCode(const std::string& name) {
    if (const auto named = keys::Named(name)) return named;
    if (!name.empty() && name.size() < 4 &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(name);
    return std::nullopt;
}

void emptyDirectory(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

class Session {
  public:
    Session() : dir_(fuzz::scratchDir()), platform_(dir_) {}

    void run(std::string_view script) {
        emptyDirectory(dir_);
        int events = 0;
        while (!script.empty() && events < kMaxEvents && !(form_ && form_->closed())) {
            const std::string_view line = nextLine(script);
            const auto [verb, rest] = split(line);
            if (verb == "ini" || verb == "label" || verb == "open") {
                const std::string bytes = block(script);
                if (verb == "ini" && !form_) fuzz::writeFile(dir_ / "Zelmor.ini", bytes);
                if (verb == "label" && !form_) fuzz::writeFile(dir_ / "Labels" / "temp.xpl", bytes);
                if (verb == "open") {
                    if (!form_) start({});
                    fuzz::writeFile(dir_ / "Labels" / "open.xpl", bytes);
                    event([&] { openLabelFile("Labels/open.xpl"); });
                    ++events;
                }
                continue;
            }
            if (verb == "start") {
                if (!form_) start(arguments(rest));
                continue;
            }
            if (!form_) start({});
            ++events;
            event([&, verb = verb, rest = rest] { dispatch(verb, rest); });
        }
        if (form_ && !form_->closed()) event([&] { form_->userClose(); });
    }

  private:
    void start(const std::vector<std::string>& args) {
        form_ = makeForm(platform_);
        form_->observer = [this](Control* c, Prop p) {
            const std::ptrdiff_t used = stackBase_ - static_cast<const char*>(__builtin_frame_address(0));
            stats.maxStack = std::max(stats.maxStack, used);
            FUZZ_CHECK(used < kMaxStack, "the handlers nest " + std::to_string(used) + " bytes deep in the stack");
            if (c == form_->Edit2 && p == Prop::Text) edit2Written_ = true;
        };
        nest(form_->Edit2->onChange);
        for (CheckBox* box : form_->CB) nest(box->onClick);
        event([&] { form_->start(args); });
        startedWithCoding_ = !form_->InitialCoding.empty();
    }

    // Counts how deep the coding entry and the bit clicks run inside each other.
    void nest(Handler& handler) {
        if (!handler) return;
        handler = [this, inner = handler] {
            struct Level {
                int& depth;
                explicit Level(int& d) : depth(d) { ++depth; }
                ~Level() { --depth; }
            } level(depth_);
            stats.maxNesting = std::max(stats.maxNesting, depth_);
            FUZZ_CHECK(depth_ <= kMaxNesting, "handlers nested " + std::to_string(depth_) + " deep");
            inner();
        };
    }

    bool reachable(const std::string& name) const {
        const Control* c = form_->control(name);
        return c && c->visible();
    }

    void openLabelFile(const std::string& relative) {
        platform_.queueDialogAnswer(relative);
        if (reachable("Button2")) {
            form_->userClick("Button2");
        } else if (reachable("Label21")) {
            form_->userClick("Label21");
        }
        dropAnswer();
    }

    // A dialog that never opened leaves no answer for a later one; at most
    // one is queued at a time.
    void dropAnswer() { platform_.openFileDialog({}); }

    void dispatch(const std::string& verb, const std::string& rest) {
        TFormZelmor& f = *form_;
        if (verb == "type" || verb == "paste") {
            auto [name, text] = split(rest);
            if (!reachable(name)) return;
            if (text.size() > kMaxTyped) text.resize(kMaxTyped);
            lastTypedInto_ = name;
            // typed into a byte or value box: leaving it applies what was typed
            if (name != "Edit2") typedNow_ = true;
            if (verb == "type")
                f.userType(name, text);
            else
                f.userPaste(name, text);
        } else if (verb == "click") {
            if (!reachable(rest)) return;
            lastClicked_ = rest;
            if (rest.rfind("E_Byte", 0) == 0 || rest == "Help1") onlyMoves_ = true;
            f.userClick(rest);
        } else if (verb == "focus") {
            onlyMoves_ = true;
            if (reachable(rest)) f.userFocus(rest);
        } else if (verb == "key") {
            auto [name, mod] = split(rest);
            onlyMoves_ = mod != "ctrl" && (name == "Tab" || name == "PageUp" || name == "PageDown" || name == "Up" ||
                                           name == "Down" || name == "F1");
            if (const auto code = keyCode(name)) f.userKey(*code, mod == "ctrl", mod == "shift");
        } else if (verb == "choose") {
            const auto [name, index] = split(rest);
            if (!reachable(name) || index.empty() || index.size() > 3 ||
                !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return;
            f.userChoose(name, std::stoi(index));
        } else if (verb == "cancel") {
            platform_.queueDialogAnswer(std::nullopt);
            if (reachable("Button2")) f.userClick("Button2");
            dropAnswer();
        } else if (verb == "timer") {
            f.timerTick();
        } else if (verb == "stop") {
            fuzz::writeFile(dir_ / "stop-rpk.txt", "");
            f.timerTick();
        } else if (verb == "resize") {
            const auto [w, h] = split(rest);
            auto number = [](const std::string& s) {
                return !s.empty() && s.size() < 5 &&
                               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })
                           ? std::stoi(s)
                           : -1;
            };
            if (number(w) > 0 && number(h) > 0) f.userResize(number(w), number(h));
        } else if (verb == "close") {
            f.userClose();
        }
    }

    template <class F>
    void event(F&& f) {
        stackBase_ = static_cast<const char*>(__builtin_frame_address(0));
        const bool started = form_ && form_->shown();
        // a failed entry may leave CodingText apart from Edit2: writes start from CodingText
        const std::string codingBefore = started ? form_->CodingText : std::string();
        const bool longBefore = started && !form_->ShortCodingMode;
        const std::string shownBefore = started ? form_->Edit2->text() : std::string();
        const bool pendingBefore = pendingTyped_;
        const Control* focusBefore = started ? form_->focused() : nullptr;
        onlyMoves_ = false;
        typedNow_ = false;
        edit2Written_ = false;
        lastTypedInto_.clear();
        lastClicked_.clear();
        platform_.takeMessages();
        f();
        // An event that only moves changes no coding, unless it leaves a box
        // typed into before (that applies the typing).
        if (started && onlyMoves_ && !pendingBefore && !form_->closed())
            FUZZ_CHECK(form_->Edit2->text() == shownBefore, "a move changed the coding " + fuzz::shown(shownBefore) +
                                                                " to " + fuzz::shown(form_->Edit2->text()));
        // leaving the box dealt with what was typed into it
        if (form_ && form_->focused() != focusBefore) pendingTyped_ = false;
        if (typedNow_) pendingTyped_ = true;
        check(started, codingBefore, longBefore);
        checkReturned();
    }

    // Whatever the host receives is a coding it can take, the one the window
    // shows, as the first line. (The lines after it are the host's own
    // arguments, returned as they came.)
    void checkReturned() {
        std::string bytes;
        if (!ReadWholeFile(dir_ / "from-rpk.txt", bytes)) return;
        const auto end = bytes.find("\r\n");
        FUZZ_CHECK(end != std::string::npos, "returned without a line end: " + fuzz::shown(bytes));
        const std::string coding = bytes.substr(0, end);
        FUZZ_CHECK(Coding::Read(coding, CodingKind::Short).valid() || Coding::Read(coding, CodingKind::Long).valid(),
                   "returned no coding: " + fuzz::shown(bytes));
        FUZZ_CHECK(coding == UpperAscii(form_->Edit2->text()),
                   "returned " + fuzz::shown(coding) + " while the window shows " + fuzz::shown(form_->Edit2->text()));
        std::error_code ec;
        fs::remove(dir_ / "from-rpk.txt", ec);
    }

    void check(bool startedBefore, const std::string& codingBefore, bool longBefore) {
        TFormZelmor& f = *form_;
        for (const std::string& m : platform_.messages()) {
            FUZZ_CHECK(!m.empty(), "an empty message box");
            FUZZ_CHECK(m.find('\0') == std::string::npos, "a message box cut at a NUL: " + fuzz::shown(m));
            FUZZ_CHECK(m.size() <= kMaxMessage, "a message box of " + std::to_string(m.size()) +
                                                    " characters: " + fuzz::shown(m.substr(0, 200)));
        }
        // a start-up that failed before choosing the first byte leaves 0 until a byte is chosen
        FUZZ_CHECK(f.SelectedByte <= 40 && (f.SelectedByte >= 1 || f.StartupGuard),
                   "SelectedByte " + std::to_string(f.SelectedByte));

        // The user changed the coding through a byte, a bit, a field or a
        // view: the coding keeps its length, and what changed is hex digits.
        // Only a coding of odd length (an emptied box leaves "1") may grow,
        // by the one digit that makes its last byte whole.
        const bool typedCoding = lastTypedInto_ == "Edit2" || lastClicked_ == "Backtostandard1";
        if (startedBefore && longBefore && !f.ShortCodingMode && edit2Written_ && !typedCoding) {
            const std::string& now = f.CodingText;
            const std::string at = fuzz::shown(codingBefore) + " became " + fuzz::shown(now);
            const bool madeWhole = codingBefore.size() % 2 == 1 && now.size() == codingBefore.size() + 1;
            FUZZ_CHECK(now.size() == codingBefore.size() || madeWhole, at);
            for (std::size_t i = 0; i < now.size(); ++i)
                if (i >= codingBefore.size() || now[i] != codingBefore[i]) FUZZ_CHECK(IsHexDigit(now[i]), at);
            FUZZ_CHECK(f.Edit2->text() == now, at + ", Edit2 " + fuzz::shown(f.Edit2->text()));
        }

        if (f.closed()) {
            // a changed coding went back to the host, whole
            // (a coding the host cannot take is never returned)
            const std::string& closingCoding = f.Edit2->text();
            if (startedWithCoding_ && !SameCoding(closingCoding, f.InitialCoding) &&
                f.CodingNow().valid()) {
                std::string bytes;
                FUZZ_CHECK(ReadWholeFile(dir_ / "from-rpk.txt", bytes), "closed with a changed coding, returned none");
                FUZZ_CHECK(bytes.rfind(UpperAscii(closingCoding) + "\r\n", 0) == 0,
                           "returned " + fuzz::shown(bytes) + " for " + fuzz::shown(closingCoding));
            }
        }
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir_, ec))
            FUZZ_CHECK(entry.path().filename().string().find(".tmp") == std::string::npos,
                       "left behind " + entry.path().string());
    }

    fs::path dir_;
    HeadlessPlatform platform_;
    std::unique_ptr<TFormZelmor> form_;
    const char* stackBase_ = nullptr;
    int depth_ = 0;
    bool edit2Written_ = false;
    bool startedWithCoding_ = false;
    bool onlyMoves_ = false;     // the event only moves the focus or the selection
    bool pendingTyped_ = false;  // a byte or value box was typed into and not yet left
    bool typedNow_ = false;      // this event typed into one
    std::string lastTypedInto_;
    std::string lastClicked_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    Session session;
    session.run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
