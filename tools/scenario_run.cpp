#include "tools/scenario.h"
#include "form/change_marks.h"
#include "form/overview_edits.h"
#include "form/accessible_names.h"

#include "core/text.h"
#include "form/window.h"
#include "form/headless_platform.h"
#include "core/native_file.h"
#include "core/settings.h"
#ifdef ZELMOR_WITH_STORE
#include "store/sqlite_return_store.h"
#endif

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>

namespace zelmor::drive {

namespace fs = std::filesystem;

namespace {

std::string flag(bool b) {
    return b ? "true" : "false";
}

// Joins with "|", so "a" and "b" read as "a|b". An empty list and a list holding one empty string
// both give empty text.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
    return out;
}

bool holds(Op op, const std::string& actual, const std::string& want) {
    switch (op) {
        case Op::Equal:
            return actual == want;
        case Op::NotEqual:
            return actual != want;
        case Op::Contains:
            return actual.find(want) != std::string::npos;
        case Op::NotContains:
            return actual.find(want) == std::string::npos;
        case Op::StartsWith:
            // compare() clamps the length to what actual has, so a text shorter than want is
            // simply unequal and nothing throws.
            return actual.compare(0, want.size(), want) == 0;
    }
    return false;
}

// What an expectation reads: a value, or a note in angle brackets when there is none.
struct Reading {
    std::string text;
    // False marks text as a note about why there is no value; expect() then fails whatever the
    // operator is.
    bool known = true;
};

Reading none(const char* note) {
    return {note, false};
}

class ScenarioRun {
  public:
    ScenarioRun(const Scenario& scenario, const fs::path& dir, std::ostream& out)
        : scenario_(scenario), dir_(dir), platform_(dir), out_(out) {}

    bool run() {
        for (const Step& s : scenario_.steps) {
            try {
                // A step that returns false has already written its own message, so nothing is
                // added here.
                if (!step(s)) return false;
            } catch (const std::exception& e) {
                // the form keeps handler failures to itself; this is anything else
                return problem(s, e.what());
            }
        }
        return true;
    }

  private:
    // Always returns false, so a step can report and fail in one return statement.
    bool problem(const Step& s, const std::string& what) {
        out_ << scenario_.file << ':' << s.line << ": " << s.command << " failed: " << what << '\n';
        return false;
    }

    // Precondition: a form has been started and knows this name, since both pointers are
    // dereferenced unchecked.
    Control& control(const std::string& name) const { return *form_->control(name); }

    bool step(const Step& s) {
        switch (s.verb) {
            case Verb::File:
            case Verb::Bytes:
                return write(s);
            case Verb::Remove: {
                std::error_code ec;
                fs::remove(dir_ / PathFromText(s.words[0]), ec);
                return ec ? problem(s, ec.message()) : true;
            }
            case Verb::Screen:
                platform_.setScreen(s.a, s.b);
                return true;
            case Verb::Outer:
                platform_.setOuterHeight(s.a);
                return true;
            case Verb::Dialog:
                platform_.queueDialogAnswer(s.cancel ? std::nullopt : std::optional<std::string>(s.words[0]));
                return true;
            case Verb::Answer:
                platform_.queueQuestionAnswer(!s.cancel);
                return true;
            case Verb::Dump:
                dumpJson(form_.get(), s.words, out_);
                return true;
            case Verb::Expect:
                return expect(s);
            case Verb::ExpectExists:
            case Verb::ExpectMissing: {
                const bool exists = fs::exists(fs::symlink_status(dir_ / PathFromText(s.words[1])));
                if (exists == (s.verb == Verb::ExpectExists)) return true;
                out_ << scenario_.file << ':' << s.line << ": expected " << s.words[0] << ' ' << asWord(s.words[1])
                     << ", got " << (exists ? "exists" : "missing") << '\n';
                return false;
            }
            case Verb::Start:
                form_ = makeForm(platform_);
#ifdef ZELMOR_WITH_STORE
                form_->OpenReturnStore = SqliteReturnStore::opener();
#endif
                form_->ChangesForHistory = [](const TFormZelmor& f) { return overview::changesOfWindow(f); };
                form_->start(s.words);
                return true;
            case Verb::Click:
                form_->userClick(s.words[0]);
                return true;
            case Verb::Focus:
                form_->userFocus(s.words[0]);
                return true;
            case Verb::Type:
                form_->userType(s.words[0], s.words[1]);
                return true;
            case Verb::Paste:
                form_->userPaste(s.words[0], s.words[1]);
                return true;
            case Verb::Set: {
                Control& c = control(s.words[0]);
                form_->guarded([&] { c.setText(s.words[1]); });
                return true;
            }
            case Verb::Hover: {
                form_->userMouseMove(s.words[0]);
                return true;
            }
            case Verb::Key:
                form_->userKey(s.a, s.ctrl, s.shift, s.alt);
                return true;
            case Verb::Choose:
                form_->userChoose(s.words[0], s.a);
                return true;
            case Verb::Resize:
                form_->userResize(s.a, s.b);
                return true;
            case Verb::Timer:
                for (int i = 0; i < s.a; ++i) form_->timerTick();
                return true;
            case Verb::Close:
                form_->userClose();
                return true;
            case Verb::Overview:
                return overviewStep(s);
            case Verb::History:
                return historyStep(s);
        }
        return true;
    }

    // The history window's query: this module's returns, or all with this
    // module's first, kept by the three filters.
    ReturnQuery historyQuery() const {
        // Built afresh from the form's host arguments on each call, so a change of scope or filter
        // takes effect at the next read without refreshing anything.
        ReturnQuery q;
        q.id1 = form_->HostArg2;
        q.id2 = form_->HostArg3;
        q.scope = historyAll_ ? ReturnQuery::Scope::ModuleFirst : ReturnQuery::Scope::Module;
        q.identification = historyFilters_[0];
        q.date = historyFilters_[1];
        q.change = historyFilters_[2];
        return q;
    }

    // The rows the history window holds, a page at a time as it reads them:
    // listed again when the scope or a filter changed or a record was added.
    const std::vector<ReturnRecord>& historyRows() {
        ReturnStore* store = form_->returnStore(false);
        const std::int64_t last = store ? store->lastId() : 0;
        if (!historyListed_ || last != historyLast_ || store != historyStore_) {
            historyListed_ = false;
            historyHeld_.clear();
            historyNext_ = ReturnCursor{};
            historyStore_ = store;
            historyTotal_ = 0;
            if (store) {
                historyMore();
                historyTotal_ = store->count(historyQuery());
            }
            historyLast_ = last;
            historyListed_ = true;
        }
        return historyHeld_;
    }

    void historyMore() {
        if (!historyStore_ || historyNext_.end) return;
        ReturnPage page = historyStore_->page(historyQuery(), historyNext_, historyPage_);
        historyNext_ = page.next;
        for (ReturnRecord& r : page.records) historyHeld_.push_back(std::move(r));
    }

    bool historyStep(const Step& s) {
#ifndef ZELMOR_WITH_STORE
        return problem(s, "this zelmor-drive is built without the history");
#else
        const std::string& what = s.words[0];
        if (what == "add") {
            // another program's return, straight into the file
            ReturnRecord r;
            r.id1 = s.words[1];
            r.id2 = s.words[2];
            r.received = s.words[3];
            r.returned = s.words[4];
            if (s.words.size() > 5) r.changes = s.words[5];
            if (!r.changes.empty() && r.changes.back() != '\n') r.changes += '\n';
            r.timeUtc = s.words.size() > 6 ? s.words[6] : UtcTimestamp();
            const fs::path file = HistoryFilePath(Settings(dir_ / "Zelmor.ini"), dir_);
            if (file.empty()) return problem(s, "the history is turned off in Zelmor.ini");
            SqliteReturnStore::open(file)->add(r);
            return true;
        }
        if (what == "module" || what == "all") {
            historyAll_ = what == "all";
            historyListed_ = false;
        } else if (what == "filter") {
            const std::size_t k = s.words[1] == "id" ? 0 : s.words[1] == "date" ? 1 : 2;
            historyFilters_[k] = s.words[2];
            historyListed_ = false;
        } else if (what == "page") {
            historyPage_ = static_cast<std::size_t>(s.a);
            historyListed_ = false;
        } else if (what == "more") {
            historyRows();
            historyMore();
        } else {
            const auto rows = historyRows();
            if (static_cast<std::size_t>(s.a) >= rows.size())
                return problem(s, "the history lists " + std::to_string(rows.size()) + " rows");
            form_->userUseCoding(rows[static_cast<std::size_t>(s.a)].returned);
        }
        return true;
#endif
    }

    Reading readHistory(const Subject& s) {
        try {
            if (s.name == "notice") {
                ReturnStore* store = form_->returnStore(false);
                return {store ? store->notice() : std::string()};
            }
            if (s.name == "count") {
                ReturnStore* store = form_->returnStore(false);
                return {std::to_string(store ? store->count() : 0)};
            }
            const auto& rows = historyRows();
            if (s.name == "total") return {std::to_string(historyTotal_)};
            if (s.name.empty()) {
                std::vector<std::string> lines;
                for (const ReturnRecord& r : rows) {
                    std::string line = r.id1 + " " + r.id2 + (r.windowTag.empty() ? "" : " (" + r.windowTag + ")") +
                                       ": " + r.received + " -> " + r.returned;
                    const std::string changes = ChangesOnOneLine(r.changes);
                    if (!changes.empty()) line += " (" + changes + ")";
                    lines.push_back(line);
                }
                return {joined(lines)};
            }
            if (static_cast<std::size_t>(s.record) >= rows.size())
                return {"<the history lists " + std::to_string(rows.size()) + " rows>", false};
            const ReturnRecord& r = rows[static_cast<std::size_t>(s.record)];
            if (s.property == "time") return {r.timeUtc};
            if (s.property == "module") return {r.id1 + " " + r.id2};
            if (s.property == "window") return {r.windowTag};
            if (s.property == "label") return {r.labelFile};
            if (s.property == "sha256") return {r.labelSha256};
            if (s.property == "received") return {r.received};
            if (s.property == "returned") return {r.returned};
            return {r.changes};
        } catch (const std::exception& e) {
            return {std::string("<") + e.what() + ">"};
        }
    }

    // The overview as the window's shows it: searched, then a found row
    // (counted from 0 in the order shown) activated or ticked.
    bool overviewStep(const Step& s) {
        if (s.words[0] == "search") {
            search_ = s.words[1];
            // Takes a snapshot of the window; later steps work on this copy until the next search.
            overview_ = overview::ofWindow(*form_);
            hits_.clear();
            // The filter gives one flag per overview row. Flags 0, 1, 0, 1 make hits_ {1, 3}, so
            // activating found row 1 acts on overview row 3.
            const overview::Filtered f = overview::filter(overview_, search_);
            for (std::size_t i = 0; i < f.hit.size(); ++i)
                if (f.hit[i]) hits_.push_back(i);
            return true;
        }
        // Before the first search hits_ is empty, so any row number is refused here.
        if (static_cast<std::size_t>(s.a) >= hits_.size())
            return problem(s, "the search " + asWord(search_) + " found " + std::to_string(hits_.size()) + " rows");
        const std::size_t row = hits_[static_cast<std::size_t>(s.a)];
        if (s.words[0] == "activate")
            overview::activate(*form_, overview_, row);
        else
            overview::setChecked(*form_, overview_, row, s.b != 0);
        return true;
    }

    bool write(const Step& s) {
        const fs::path path = dir_ / PathFromText(s.words[0]);
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec) return problem(s, path.parent_path().string() + ": " + ec.message());
        // Binary mode keeps the bytes as given, with no newline translation, and trunc replaces an
        // existing file.
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(s.content.data(), static_cast<std::streamsize>(s.content.size()));
        // Closing flushes the buffer, so a write that fails only then still shows in the stream
        // state tested below.
        f.close();
        return f ? true : problem(s, "cannot write " + path.string());
    }

    // A note fails every operator, including "not equal" and "not contains", and is printed as it
    // is, while a real value goes through asWord().
    bool expect(const Step& s) {
        const Reading r = read(s.subject);
        if (r.known && holds(s.op, r.text, s.value)) return true;
        out_ << scenario_.file << ':' << s.line << ": expected " << s.subject.written << ' ' << s.opWritten << ' '
             << asWord(s.value) << ", got " << (r.known ? asWord(r.text) : r.text) << '\n';
        return false;
    }

    // Works in two passes: sources that need no form are answered first, then a missing form ends
    // the read, so the second switch can use the form freely.
    Reading read(const Subject& s) {
        switch (s.source) {
            case Source::File:
                return readFile(dir_ / PathFromText(s.name));
            case Source::Clipboard:
                return {platform_.clipboard()};
            case Source::Messages:
                return {joined(platform_.takeMessages())};
            case Source::Dialog: {
                const auto& requests = platform_.dialogRequests();
                if (requests.empty()) return none("<no dialog yet>");
                const auto& last = requests.back();
                if (s.property == "title") return {last.title};
                if (s.property == "filter") return {last.filter};
                // inside the program directory, shown relative to it, as scenarios name paths
                std::string at = last.initialDir;
                // The trailing slash keeps a sibling from matching: with "/t/run" as the
                // directory, "/t/run/data" becomes "data", but "/t/run2/data" stays whole.
                const std::string base = dir_.generic_string() + "/";
                if (at.rfind(base, 0) == 0) at = at.substr(base.size());
                return {at};
            }
            default:
                break;
        }
        if (!form_) return none("<no window yet>");
        const TFormZelmor& f = *form_;
        switch (s.source) {
            case Source::Focus:
                return {f.focused() ? f.focused()->name() : ""};
            case Source::State:
                // A state without a value reads as empty text, so the two cannot be told apart in
                // an expectation.
                return {f.stateText(s.name).value_or("")};
            case Source::LabelText:
                return {f.ByteLabels[s.record].Text[s.slot]};
            case Source::LabelEntry:
                // The subject carries a pointer to member, so this one case serves whichever field
                // was named; the cast to int makes it print as a number.
                return {std::to_string(static_cast<int>(f.ByteLabels[s.record].Entry[s.slot].*s.field))};
            case Source::Short:
                return {f.ShortLabels[s.record]};
            case Source::Overview: {
                std::vector<std::string> lines;
                // Describes the rows of the last search from its snapshot; with no search yet the
                // text is empty.
                for (std::size_t row : hits_) lines.push_back(overview::describeRow(overview_, row));
                return {joined(lines)};
            }
            case Source::Changes:
                return {overview::changesOfWindow(f)};
            case Source::Marks:
                return {joined(ChangedControls(f))};
            case Source::Unapplied:
                return {joined(UnappliedByteBoxes(f))};
            case Source::History:
                return readHistory(s);
            case Source::Status:
                if (s.name == "0.width") return {std::to_string(f.StatusBar1->panel0Width())};
                return {f.StatusBar1->panelText(s.name == "0" ? 0 : 1)};
            case Source::Window:
                if (s.name == "caption") return {f.caption()};
                if (s.name == "clientwidth") return {std::to_string(f.clientWidth())};
                if (s.name == "left") return {std::to_string(f.left())};
                if (s.name == "top") return {std::to_string(f.top())};
                if (s.name == "height") return {std::to_string(f.outerHeight())};
                if (s.name == "fontsize") return {std::to_string(f.fontSize())};
                return {flag(f.closed())};
            case Source::Control:
                if (s.property == "changed" || s.property == "name") {
                    // Whether a control is changed is worked out for the whole form and then
                    // looked up by name; the accessible name needs the same answer.
                    const auto marked = ChangedControls(f);
                    const bool changed = std::find(marked.begin(), marked.end(), s.name) != marked.end();
                    if (s.property == "name") return {AccessibleName(f, control(s.name), changed)};
                    return {flag(changed)};
                }
                if (s.property == "description") return {AccessibleDescription(f, control(s.name))};
                return readControl(control(s.name), s.property);
            default:
                return none("<nothing>");
        }
    }

    static Reading readFile(const fs::path& path) {
        std::error_code ec;
        // Follows links, so a link whose target is gone reads as missing here although
        // ExpectExists accepts it. The error code overload keeps a failed lookup from throwing.
        const auto status = fs::status(path, ec);
        if (!fs::exists(status)) return none("<missing>");
        if (fs::is_directory(status)) return none("<folder>");
        std::ifstream in(path, std::ios::binary);
        if (!in) return none("<unreadable>");
        return {std::string(std::istreambuf_iterator<char>(in), {})};
    }

    static Reading readControl(const Control& c, const std::string& p) {
        if (p == "text") return {c.text()};
        if (p == "visible") return {flag(c.visible())};
        if (p == "color") return {ColorText(c.fontColor())};
        if (p == "top") return {std::to_string(c.top())};
        if (p == "left") return {std::to_string(c.left())};
        if (p == "height") return {std::to_string(c.height())};
        if (p == "width") return {std::to_string(c.width())};
        if (p == "fontsize") return {std::to_string(c.fontSize())};
        if (p == "hint") return {c.hint()};
        // the parser let the remaining properties through only for their own kind
        if (p == "readonly") return {flag(static_cast<const EditBox&>(c).readOnly())};
        if (p == "checked") return {flag(static_cast<const CheckBox&>(c).checked())};
        if (p == "items") return {joined(static_cast<const ComboBox&>(c).items())};
        if (p == "index") return {std::to_string(static_cast<const ComboBox&>(c).itemIndex())};
        // Two kinds share this property name, so the kind picks the cast; whatever is not a menu
        // item is taken as a timer.
        if (p == "enabled" && c.kind() == Kind::MenuItem) return {flag(static_cast<const MenuItem&>(c).enabled())};
        if (p == "enabled") return {flag(static_cast<const TimerControl&>(c).enabled())};
        if (p == "interval") return {std::to_string(static_cast<const TimerControl&>(c).interval())};
        return none("<nothing>");
    }

    const Scenario& scenario_;
    fs::path dir_;
    HeadlessPlatform platform_;
    std::unique_ptr<TFormZelmor> form_;  // from start on; declared after the platform it uses
    std::string search_;
    overview::Overview overview_;
    std::vector<std::size_t> hits_;
    bool historyAll_ = false;
    std::array<std::string, 3> historyFilters_;  // identification, date, change
    std::size_t historyPage_ = kListingPage;     // rows a page, as the window reads them
    std::vector<ReturnRecord> historyHeld_;
    ReturnCursor historyNext_;
    ReturnStore* historyStore_ = nullptr;
    std::int64_t historyLast_ = 0, historyTotal_ = 0;
    bool historyListed_ = false;
    std::ostream& out_;
};

}  // namespace

// Each call starts with fresh state, so only the files in dir carry over from an earlier run. A
// scenario without steps returns true.
bool runScenario(const Scenario& scenario, const fs::path& dir, std::ostream& out) {
    return ScenarioRun(scenario, dir, out).run();
}

}  // namespace zelmor::drive
