/*
 * Turns scenario text into checked steps, and writes texts back in the same notation. The Parser
 * constructor cuts the text into lines; parse() takes them in order, lex() splits a command line
 * into words, and step() looks up the verb and checks its operands, with helpers for the longer
 * commands. The words and line number of the current command sit in members that these helpers and
 * fail() read. heredoc() moves the shared line index itself to consume the text below a file
 * command. An error throws SyntaxError, so a caller gets the full list of steps or none.
 */
#include "tools/scenario.h"

#include "core/text.h"
#include "form/window.h"
#include "form/keys.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

namespace zelmor::drive {

namespace {

// text has its escapes already resolved; quoted remains so that dialog can tell the bare word
// cancel from a file named "cancel".
struct Word {
    std::string text;
    bool quoted = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// a line looks like this:  type Edit2 "0A 1B\r\n" ""
std::vector<Word> lex(std::string_view line, int lineNo) {
    std::vector<Word> words;
    std::size_t i = 0;
    // Each round reads one word. The list is empty only for a blank line, which parse() skips
    // beforehand, so words_[0] exists when step() runs.
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) return words;
        Word w;
        // A bare word runs to the next blank and takes quotes and backslashes as they are: a"b
        // stays a"b, and \n stays two characters.
        if (line[i] != '"') {
            while (i < line.size() && !isBlank(line[i])) w.text += line[i++];
            words.push_back(std::move(w));
            continue;
        }
        w.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
            char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                w.text += c;
                continue;
            }
            // A backslash as the last character has nothing to escape; closed stays false, so the
            // line fails below as unterminated.
            if (i >= line.size()) break;
            char e = line[i++];
            switch (e) {
                case '"':
                    w.text += '"';
                    break;
                case '\\':
                    w.text += '\\';
                    break;
                case 'r':
                    w.text += '\r';
                    break;
                case 'n':
                    w.text += '\n';
                    break;
                case 't':
                    w.text += '\t';
                    break;
                case 'x': {
                    // Both lookups test the bound first, so a line ending inside the escape gives
                    // -1 rather than a read past the end. \x41 gives 4 * 16 + 1 = 65, and \xE9
                    // gives the single byte 233, so a word need not be valid UTF-8.
                    int hi = i < line.size() ? HexDigitValue(line[i]) : -1;
                    int lo = i + 1 < line.size() ? HexDigitValue(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0) throw SyntaxError(lineNo, "\\x needs two hexadecimal digits");
                    w.text += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    throw SyntaxError(lineNo, std::string("unknown escape \\") + e);
            }
        }
        if (!closed) throw SyntaxError(lineNo, "unterminated quoted text");
        // Without this check "a"b would be taken as two words.
        if (i < line.size() && !isBlank(line[i])) throw SyntaxError(lineNo, "a blank must follow a closing quote");
        words.push_back(std::move(w));
    }
}

std::optional<int> integer(const std::string& s, int min, int max) {
    int v = 0;
    // from_chars accepts no leading blank or plus sign. Comparing end with the end of the text
    // rejects 12x, where it stops at x; empty text and numbers too large for int come back as an
    // error code.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return std::nullopt;
    return v;
}

// Maps the field names a scenario may write to pointers to members, so a subject can carry the
// field itself instead of a name to look up again.
const std::map<std::string, std::int8_t FieldEntry::*>& entryFields() {
    static const std::map<std::string, std::int8_t FieldEntry::*> fields{
        {"Field1Low", &FieldEntry::Field1Low},   {"Field1High", &FieldEntry::Field1High},
        {"Field2Low", &FieldEntry::Field2Low},   {"Field2High", &FieldEntry::Field2High},
        {"Value", &FieldEntry::Value},           {"Field3Low", &FieldEntry::Field3Low},
        {"Field3High", &FieldEntry::Field3High}, {"OverrideBit", &FieldEntry::OverrideBit},
    };
    return fields;
}

std::vector<std::string> splitDots(const std::string& s) {
    // Starting with one empty part means the result is never empty, and empty parts are kept: a..b
    // gives a, an empty part and b.
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Reads one scenario, once. Both constructor arguments must outlive the object: the lines are
// views into text, and names is kept by reference. parse() moves the steps out and does not reset
// started_, so a new scenario needs a new Parser.
class Parser {
  public:
    Parser(const std::string& text, const TFormZelmor& names) : names_(names) {
        std::size_t at = 0;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + at, end - at);
            // a scenario saved with CR LF line ends reads the same
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            at = end + 1;
        }
    }

    std::vector<Step> parse() {
        // No increment here: heredoc() may move next_ past the text of a file command, and the
        // loop goes on from there.
        for (next_ = 0; next_ < lines_.size();) {
            const int lineNo = static_cast<int>(next_) + 1;
            std::string_view line = lines_[next_++];
            std::size_t first = 0;
            while (first < line.size() && isBlank(line[first])) ++first;
            // # starts a comment only as the first character after blanks; later in a line it
            // belongs to a word. Lines inside a file text do not get here.
            if (first == line.size() || line[first] == '#') continue;
            words_ = lex(line, lineNo);
            line_ = lineNo;
            steps_.push_back(step());
        }
        return std::move(steps_);
    }

  private:
    // Throws with the line of the command, even when heredoc() has read further lines. Since it
    // does not return, the code after a check can rely on what was checked.
    [[noreturn]] void fail(const std::string& what) const { throw SyntaxError(line_, what); }

    // operands after the verb
    std::size_t operands() const { return words_.size() - 1; }
    const std::string& operand(std::size_t i) const { return words_[i + 1].text; }
    void expectOperands(std::size_t min, std::size_t max, const char* usage) const {
        if (operands() < min || operands() > max) fail(std::string("usage: ") + usage);
    }

    int number(std::size_t i, int min, int max) const {
        auto v = integer(operand(i), min, max);
        if (!v)
            fail(words_[0].text + ": " + asWord(operand(i)) + " is not a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max));
        return *v;
    }

    // Refuses an empty path, one that begins or ends with a slash, and one with a part that is
    // exactly two dots. For a/../b the second part spans 2 to 4, so it fails; a..b is one part of
    // four characters and passes.
    void checkWritablePath(std::size_t i) const {
        const std::string& p = operand(i);
        // scenarios write only inside their program directory
        if (p.empty() || p.front() == '/' || p.back() == '/')
            fail("file path " + asWord(p) + " must name a file inside the program directory");
        std::size_t at = 0;
        while (at <= p.size()) {
            std::size_t end = p.find('/', at);
            if (end == std::string::npos) end = p.size();
            if (end - at == 2 && p.compare(at, 2, "..") == 0)
                fail("file path " + asWord(p) + " leaves the program directory");
            at = end + 1;
        }
    }

    // Never returns null, so callers use the result directly. The control belongs to the names
    // window and serves for checks only; steps keep the name.
    Control* controlNamed(const std::string& name) const {
        Control* c = names_.control(name);
        if (!c) fail("unknown control " + asWord(name));
        return c;
    }

    void needKind(const Control* c, Kind kind, const std::string& what) const {
        if (c->kind() != kind)
            fail(what + ": " + c->name() + " is " + KindWords(c->kind()) + ", not " + KindWords(kind));
    }

    Step step() {
        static const std::map<std::string, Verb> verbs{
            {"file", Verb::File},     {"bytes", Verb::Bytes},       {"remove", Verb::Remove}, {"screen", Verb::Screen},
            {"outer", Verb::Outer},   {"dialog", Verb::Dialog},     {"answer", Verb::Answer}, {"dump", Verb::Dump},
            {"expect", Verb::Expect}, {"start", Verb::Start},       {"click", Verb::Click},   {"focus", Verb::Focus},
            {"type", Verb::Type},     {"paste", Verb::Paste},       {"set", Verb::Set},       {"hover", Verb::Hover},
            {"key", Verb::Key},       {"choose", Verb::Choose},     {"resize", Verb::Resize}, {"timer", Verb::Timer},
            {"close", Verb::Close},   {"overview", Verb::Overview},   {"history", Verb::History},
        };
        auto found = verbs.find(words_[0].text);
        if (found == verbs.end()) fail("unknown command " + asWord(words_[0].text));
        Step s;
        s.line = line_;
        s.verb = found->second;
        s.command = words_[0].text;
        for (std::size_t i = 0; i < operands(); ++i) s.words.push_back(operand(i));

        // Relies on the order of the Verb enum: verbs from Start onwards need the window. A new
        // verb that works without one must be declared before Start. started_ follows the order of
        // the lines, which is also the order of the steps.
        if (s.verb >= Verb::Start) {
            if (s.verb == Verb::Start) {
                if (started_) fail("a scenario has one start");
                started_ = true;
            } else if (!started_) {
                fail(words_[0].text + " before start");
            }
        }

        switch (s.verb) {
            case Verb::File:
                heredoc(s);
                break;
            case Verb::Bytes:
                expectOperands(2, 2, "bytes PATH \"TEXT\"");
                checkWritablePath(0);
                s.content = operand(1);
                break;
            case Verb::Remove:
                expectOperands(1, 1, "remove PATH");
                checkWritablePath(0);
                break;
            case Verb::Screen:
                expectOperands(2, 2, "screen W H");
                if (started_) fail("screen comes before start");
                s.a = number(0, 1, 100000);
                s.b = number(1, 1, 100000);
                break;
            case Verb::Outer:
                expectOperands(1, 1, "outer H");
                if (started_) fail("outer comes before start");
                s.a = number(0, 1, 100000);
                break;
            case Verb::Dialog:
                expectOperands(1, 1, "dialog PATH | dialog cancel");
                // Only the bare word sets cancel; dialog "cancel" names a file. The quoted flag is
                // read from words_ here because the step's own words do not carry it.
                s.cancel = operand(0) == "cancel" && !words_[1].quoted;
                if (operand(0).empty()) fail("dialog needs a path");
                break;
            case Verb::Answer:
                expectOperands(1, 1, "answer back | answer close");
                if (operand(0) != "back" && operand(0) != "close") fail("answer back | answer close");
                s.cancel = operand(0) == "close";
                break;
            case Verb::Dump:
                for (std::size_t i = 0; i < operands(); ++i) controlNamed(operand(i));
                break;
            case Verb::Expect:
                expectation(s);
                break;
            // The verb table has no word for these two. expectation() sets them on the step after
            // the switch was entered, so the cases only complete the switch.
            case Verb::ExpectExists:
            case Verb::ExpectMissing:
                break;
            case Verb::Start:
                break;
            case Verb::Click:
            case Verb::Hover:
                expectOperands(1, 1, words_[0].text == "click" ? "click NAME" : "hover NAME");
                controlNamed(operand(0));
                break;
            case Verb::Focus: {
                expectOperands(1, 1, "focus NAME");
                Control* c = controlNamed(operand(0));
                if (!c->focusable())
                    fail("focus: " + c->name() + " is " + KindWords(c->kind()) + ", which never takes the focus");
                break;
            }
            case Verb::Type:
            case Verb::Paste:
                expectOperands(2, 2, s.verb == Verb::Type ? "type NAME \"TEXT\"" : "paste NAME \"TEXT\"");
                needKind(controlNamed(operand(0)), Kind::EditBox, words_[0].text);
                break;
            case Verb::Set:
                expectOperands(2, 2, "set NAME \"TEXT\"");
                controlNamed(operand(0));
                break;
            case Verb::Key:
                key(s);
                break;
            case Verb::Choose:
                expectOperands(2, 2, "choose NAME INDEX");
                needKind(controlNamed(operand(0)), Kind::ComboBox, "choose");
                s.a = number(1, 0, 1000000);
                break;
            case Verb::Resize:
                expectOperands(2, 2, "resize W H");
                s.a = number(0, 1, 100000);
                s.b = number(1, 1, 100000);
                break;
            case Verb::Timer:
                expectOperands(0, 1, "timer [N]");
                // Without N, a is 1; an explicit 0 is accepted.
                s.a = operands() == 1 ? number(0, 0, 1000000) : 1;
                break;
            case Verb::Close:
                expectOperands(0, 0, "close");
                break;
            case Verb::History:
                history(s);
                break;
            case Verb::Overview: {
                const char* usage = "overview search \"TEXT\" | overview activate N | overview tick N on|off";
                // Guarantees operand(0) and operand(1) before the form is known; each branch then
                // narrows the count.
                expectOperands(2, 3, usage);
                const std::string& what = operand(0);
                if (what == "search") {
                    expectOperands(2, 2, usage);
                } else if (what == "activate") {
                    expectOperands(2, 2, usage);
                    s.a = number(1, 0, 1000000);
                } else if (what == "tick") {
                    expectOperands(3, 3, usage);
                    s.a = number(1, 0, 1000000);
                    if (operand(2) != "on" && operand(2) != "off") fail(usage);
                    s.b = operand(2) == "on";
                } else {
                    fail(usage);
                }
                break;
            }
        }
        return s;
    }

    // the history window's scope, filters and "Use this coding"; records added to the file
    void history(Step& s) {
        const char* usage =
            "history module | history all | history filter id|date|change \"TEXT\" | history use N"
            " | history more | history page N | history add ID1 ID2 RECEIVED RETURNED [\"CHANGES\" [TIME]]";
        if (operands() < 1) fail(std::string("usage: ") + usage);
        const std::string& what = operand(0);
        // add is the one form that may come before start, so it returns ahead of the started_
        // check. History stands before Start in the enum, so step() leaves that check to this
        // method. The count runs from 5, add plus four operands, to 7 with both CHANGES and TIME.
        if (what == "add") {
            expectOperands(5, 7, usage);
            return;
        }
        if (!started_) fail("history " + what + " before start");
        if (what == "module" || what == "all") {
            expectOperands(1, 1, usage);
        } else if (what == "filter") {
            expectOperands(3, 3, usage);
            if (operand(1) != "id" && operand(1) != "date" && operand(1) != "change") fail(std::string("usage: ") + usage);
        } else if (what == "use") {
            expectOperands(2, 2, usage);
            s.a = number(1, 0, 1000000);
        } else if (what == "more") {
            expectOperands(1, 1, usage);
        } else if (what == "page") {
            expectOperands(2, 2, usage);
            // Pages count from 1, while the N of use starts at 0.
            s.a = number(1, 1, 1000000);
        } else {
            fail(std::string("usage: ") + usage);
        }
    }

    // file PATH <<TAG [noeol], then the lines up to one that is exactly TAG
    void heredoc(Step& s) {
        expectOperands(2, 3, "file PATH <<TAG [noeol]");
        checkWritablePath(0);
        const std::string& marker = operand(1);
        // The marker needs at least one character after <<, so <<END gives the tag END and <<
        // alone fails.
        if (marker.size() < 3 || marker.compare(0, 2, "<<") != 0)
            fail("file PATH <<TAG: the text's end marker is missing");
        const std::string tag = marker.substr(2);
        bool noeol = false;
        if (operands() == 3) {
            if (operand(2) != "noeol") fail("file PATH <<TAG: only noeol may follow the marker");
            noeol = true;
        }
        // Takes lines raw, without lex(), so blank lines, quotes and # lines are content. Each
        // read moves next_, and parse() resumes behind the closing tag.
        for (;;) {
            if (next_ >= lines_.size()) fail("the text of file " + asWord(operand(0)) + " has no closing line " + tag);
            std::string_view line = lines_[next_++];
            // The whole line must match; a tag with blanks around it is content.
            if (line == tag) break;
            s.content.append(line);
            // The text gets CR LF whichever of the two line ends the scenario has, since the
            // constructor removed them.
            s.content += "\r\n";
        }
        // Lines a and b give a CR LF b CR LF, 6 bytes, and noeol cuts that to 4. The empty test
        // matters: 0 - 2 would wrap to a huge size.
        if (noeol && !s.content.empty()) s.content.resize(s.content.size() - 2);
    }

    void key(Step& s) {
        if (operands() < 1) fail("usage: key KEY [ctrl] [shift] [alt]");
        // A key name is tried before a number, so a word that fits both counts as the name.
        if (auto named = keys::Named(operand(0)))
            s.a = *named;
        else if (auto code = integer(operand(0), 0, 65535))
            s.a = *code;
        else
            fail("unknown key " + asWord(operand(0)) + " (" + keys::NameList() + " or a code)");
        for (std::size_t i = 1; i < operands(); ++i) {
            const std::string& m = operand(i);
            // Points at the flag for this word, or is null for an unknown one; the flag itself
            // then shows a repeat, as in ctrl ctrl.
            bool* flag = m == "ctrl" ? &s.ctrl : m == "shift" ? &s.shift : m == "alt" ? &s.alt : nullptr;
            if (!flag) fail("unknown key modifier " + asWord(operand(i)) + " (ctrl, shift, alt)");
            if (*flag) fail("key modifier " + operand(i) + " given twice");
            *flag = true;
        }
    }

    void expectation(Step& s) {
        // Needs exactly two operands, so expect exists = "x" goes on to be read as a subject named
        // exists and fails there. The verb changes here because step() knew only expect.
        if (operands() == 2 && (operand(0) == "exists" || operand(0) == "missing")) {
            s.verb = operand(0) == "exists" ? Verb::ExpectExists : Verb::ExpectMissing;
            if (operand(1).empty()) fail("expect " + operand(0) + " needs a path");
            return;
        }
        if (operands() != 3) fail("usage: expect SUBJECT OP \"VALUE\" | expect exists PATH | expect missing PATH");
        static const std::map<std::string, Op> ops{
            {"=", Op::Equal}, {"!=", Op::NotEqual}, {"~", Op::Contains}, {"!~", Op::NotContains}, {"^", Op::StartsWith},
        };
        auto op = ops.find(operand(1));
        if (op == ops.end()) fail("unknown comparison " + asWord(operand(1)) + " (=, !=, ~, !~, ^)");
        s.op = op->second;
        s.opWritten = operand(1);
        s.value = operand(2);
        s.subject = subject(operand(0));
    }

    // Turns the written subject into a source plus the name, record or property it needs. Fixed
    // words are matched first, then the part before the first dot; what remains is taken as
    // CONTROL.property, so a fixed head such as window wins over a control of the same name.
    Subject subject(const std::string& w) const {
        Subject s;
        s.written = w;
        if (w == "overview.hits" || w == "changes" || w == "marks" || w == "unapplied") {
            s.source = w == "changes"     ? Source::Changes
                       : w == "marks"     ? Source::Marks
                       : w == "unapplied" ? Source::Unapplied
                                          : Source::Overview;
            return s;
        }
        if (w == "history" || w.rfind("history.", 0) == 0) {
            s.source = Source::History;
            // 8 is the length of history with its dot, so history.2.label leaves 2.label.
            s.name = w == "history" ? "" : w.substr(8);
            if (s.name.empty() || s.name == "count" || s.name == "notice" || s.name == "total") return s;
            const auto parts = splitDots(s.name);
            static const char* fields[] = {"time", "module", "window", "label", "sha256", "received", "returned", "changes"};
            // The size test comes first, so parts[1] is read only when there are two parts:
            // 2.label gives record 2 and property label. With another count n is empty and the ||
            // stops at !n.
            const auto n = parts.size() == 2 ? integer(parts[0], 0, 1000000) : std::nullopt;
            if (!n || std::find(std::begin(fields), std::end(fields), parts[1]) == std::end(fields))
                fail("unknown history subject " + asWord(w) +
                     " (history, history.count, history.total, history.notice, history.N.FIELD with FIELD time, "
                     "module, window, "
                     "label, sha256, received, returned or changes)");
            s.record = *n;
            s.property = parts[1];
            return s;
        }
        if (w == "focus" || w == "clipboard" || w == "messages") {
            s.source = w == "focus" ? Source::Focus : w == "clipboard" ? Source::Clipboard : Source::Messages;
            return s;
        }
        // Splitting at the first dot keeps later ones in rest: file.out/a.txt gives out/a.txt, and
        // status.0.width gives 0.width.
        const std::size_t dot = w.find('.');
        if (dot == std::string::npos) fail("unknown subject " + asWord(w));
        const std::string head = w.substr(0, dot);
        const std::string rest = w.substr(dot + 1);
        if (head == "dialog") {
            // the last file dialog the editor opened
            if (rest != "title" && rest != "filter" && rest != "initialdir")
                fail("unknown dialog property " + asWord(rest));
            s.source = Source::Dialog;
            s.property = rest;
            return s;
        }
        auto oneOf = [&](std::initializer_list<const char*> allowed, const char* what) {
            for (const char* a : allowed)
                if (rest == a) return;
            std::string list;
            for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            fail(std::string("unknown ") + what + " " + asWord(rest) + " (" + list + ")");
        };
        if (head == "file") {
            if (rest.empty()) fail("file. needs a path");
            s.source = Source::File;
            s.name = rest;
        } else if (head == "window") {
            oneOf({"caption", "clientwidth", "left", "top", "height", "fontsize", "closed"}, "window property");
            s.source = Source::Window;
            s.name = rest;
        } else if (head == "status") {
            oneOf({"0", "1", "0.width"}, "status panel");
            s.source = Source::Status;
            s.name = rest;
        } else if (head == "state") {
            if (!names_.stateText(rest)) fail("unknown state variable " + asWord(rest));
            s.source = Source::State;
            s.name = rest;
        } else if (head == "short") {
            auto k = integer(rest, 0, kShortLabelCount - 1);
            if (!k) fail("short.K: K runs from 0 to " + std::to_string(kShortLabelCount - 1));
            s.source = Source::Short;
            s.record = *k;
        } else if (head == "labels") {
            labelSubject(s, splitDots(rest));
        } else {
            // An unknown head ends here too, and is reported as an unknown control.
            controlSubject(s, controlNamed(head), rest);
        }
        return s;
    }

    // labels.N.text.S or labels.N.entry.S.FIELD
    void labelSubject(Subject& s, const std::vector<std::string>& parts) const {
        // labels.3.entry.0.Value arrives as 3, entry, 0, Value; the text form has one part fewer.
        // The count is tested before parts[1], so a short list is not read past its end.
        const bool text = parts.size() == 3 && parts[1] == "text";
        const bool entry = parts.size() == 4 && parts[1] == "entry";
        if (!text && !entry) fail("usage: labels.N.text.S or labels.N.entry.S.FIELD");
        auto n = integer(parts[0], 0, kByteRecords - 1);
        if (!n) fail("labels.N: N runs from 0 to " + std::to_string(kByteRecords - 1));
        auto slot = integer(parts[2], 0, kSlots - 1);
        if (!slot) fail("labels.N." + parts[1] + ".S: S runs from 0 to " + std::to_string(kSlots - 1));
        s.record = *n;
        s.slot = *slot;
        s.source = text ? Source::LabelText : Source::LabelEntry;
        if (entry) {
            auto f = entryFields().find(parts[3]);
            if (f == entryFields().end())
                fail("unknown entry field " + asWord(parts[3]) +
                     " (Field1Low, Field1High, Field2Low, Field2High, Value, Field3Low, Field3High, OverrideBit)");
            s.field = f->second;
            s.name = parts[3];
        }
    }

    void controlSubject(Subject& s, const Control* c, const std::string& property) const {
        // a property that only one kind of control has names that kind
        static const std::map<std::string, std::optional<Kind>> properties{
            {"text", {}},
            {"visible", {}},
            {"color", {}},
            {"top", {}},
            {"left", {}},
            {"height", {}},
            {"width", {}},
            {"fontsize", {}},
            {"hint", {}},
            {"changed", {}},
            {"name", {}},
            {"description", {}},
            {"readonly", Kind::EditBox},
            {"checked", Kind::CheckBox},
            {"items", Kind::ComboBox},
            {"index", Kind::ComboBox},
            {"enabled", Kind::Timer},
            {"interval", Kind::Timer},
        };
        // An empty optional in the table means that no kind is required, so p->second is tested
        // before it is used as a kind.
        auto p = properties.find(property);
        if (p == properties.end())
            fail("unknown property " + asWord(property) +
                 " (text, visible, readonly, checked, color, top, left, height, width, fontsize, hint, changed, name,"
                 " description, items,"
                 " index, enabled, interval)");
        // menu items are greyed out as timers are stopped
        if (p->second && !(property == "enabled" && c->kind() == Kind::MenuItem))
            needKind(c, *p->second, c->name() + "." + property);
        s.source = Source::Control;
        // The pointer itself is not kept, because the steps run in another window than the one
        // checked here.
        s.name = c->name();
        s.property = property;
    }

    const TFormZelmor& names_;
    // Views into the text given to the constructor, without CR or line feed.
    std::vector<std::string_view> lines_;
    // Index of the next unread line, moved by parse() and heredoc().
    std::size_t next_ = 0;
    int line_ = 0;
    std::vector<Word> words_;
    std::vector<Step> steps_;
    bool started_ = false;
};

}  // namespace

Scenario parseScenario(const std::string& file, const std::string& text, const TFormZelmor& names) {
    // The temporary Parser lasts until the end of this statement, and the steps hold copies, not
    // views, so text may go afterwards.
    return Scenario{file, Parser(text, names).parse()};
}

std::string asWord(const std::string& text) {
    // Validity is judged for the whole text: one bad byte makes every byte from 0x80 up appear as
    // an escape, including those of valid characters.
    const bool utf8 = IsValidUtf8(text);
    // An empty text must be quoted, or it would vanish from the line. A leading < is quoted as
    // well.
    bool bare = !text.empty() && text.front() != '<' && utf8;
    for (char ch : text) {
        // Where char is signed, a byte such as 0xE9 would be negative and count as a control
        // character without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || ch == '"' || ch == '\\') bare = false;
    }
    if (bare) return text;
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // continue goes to the next character; break leads to the hex test below. The escapes
        // written here are ones that lex() reads.
        switch (ch) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
            out += "\\x";
            out += HexDigitChar(c >> 4);
            out += HexDigitChar(c);
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace zelmor::drive
