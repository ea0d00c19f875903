/*
 * Writes the state of a window as one JSON object: a window part, then a controls part keyed by
 * control name. dumpJson lays out the frame and the separators and calls control() for the chosen
 * controls, which writes the shared properties first and then the extras of that kind. Names and
 * texts pass through json() for quoting. Nothing is collected or returned: the text goes straight
 * to the stream.
 */
#include "tools/scenario.h"

#include "core/text.h"
#include "form/window.h"

#include <ostream>

namespace zelmor::drive {

namespace {

// Label files may hold single-byte text that is not UTF-8; JSON gets those bytes as Latin-1.
std::string json(const std::string& s) {
    return JsonString(s);
}

// A string literal or char pointer would also land in this overload, since pointer to bool beats
// the conversion to std::string, so texts must arrive as std::string.
const char* json(bool b) {
    return b ? "true" : "false";
}

void control(const Control& c, std::ostream& out) {
    out << json(c.name()) << ": {\"kind\": \"" << KindName(c.kind()) << "\", \"text\": " << json(c.text())
        << ", \"visible\": " << json(c.visible()) << ", \"color\": \"" << ColorText(c.fontColor())
        << "\", \"top\": " << c.top() << ", \"left\": " << c.left() << ", \"width\": " << c.width()
        << ", \"height\": " << c.height() << ", \"fontsize\": " << c.fontSize() << ", \"hint\": " << json(c.hint());
    // kind() decides the static_cast, so a case must name the class that reports this kind; kinds
    // without extras fall to default.
    switch (c.kind()) {
        case Kind::EditBox:
            out << ", \"readonly\": " << json(static_cast<const EditBox&>(c).readOnly());
            break;
        case Kind::CheckBox:
            out << ", \"checked\": " << json(static_cast<const CheckBox&>(c).checked());
            break;
        case Kind::ComboBox: {
            const auto& box = static_cast<const ComboBox&>(c);
            out << ", \"items\": [";
            for (std::size_t i = 0; i < box.items().size(); ++i) out << (i ? ", " : "") << json(box.items()[i]);
            out << "], \"index\": " << box.itemIndex();
            break;
        }
        case Kind::StatusBar: {
            const auto& bar = static_cast<const StatusBar&>(c);
            out << ", \"panels\": [" << json(bar.panelText(0)) << ", " << json(bar.panelText(1))
                << "], \"panel0width\": " << bar.panel0Width();
            break;
        }
        case Kind::Timer:
            out << ", \"enabled\": " << json(static_cast<const TimerControl&>(c).enabled())
                << ", \"interval\": " << static_cast<const TimerControl&>(c).interval();
            break;
        case Kind::MenuItem:
            out << ", \"enabled\": " << json(static_cast<const MenuItem&>(c).enabled());
            break;
        default:
            break;
    }
    out << '}';
}

}  // namespace

// One control a line, so a dump reads well and compares line by line.
void dumpJson(const TFormZelmor* form, const std::vector<std::string>& names, std::ostream& out) {
    // A dump may come before start, when no window exists; both keys are still written, so a
    // reader finds the same outline.
    if (!form) {
        out << "{\"window\": null, \"controls\": {}}\n";
        return;
    }
    const TFormZelmor& f = *form;
    // focus is an empty string when no control holds it.
    out << "{\"window\": {\"caption\": " << json(f.caption()) << ", \"clientwidth\": " << f.clientWidth()
        << ", \"height\": " << f.outerHeight() << ", \"left\": " << f.left() << ", \"top\": " << f.top()
        << ", \"fontsize\": " << f.fontSize() << ", \"shown\": " << json(f.shown())
        << ", \"closed\": " << json(f.closed())
        << ", \"focus\": " << json(f.focused() ? f.focused()->name() : std::string()) << "},\n \"controls\": {";
    bool first = true;
    auto one = [&](const Control& c) {
        out << (first ? "\n  " : ",\n  ");
        first = false;
        control(c, out);
    };
    if (names.empty()) {
        for (const auto& c : f.controls()) one(*c);
    } else {
        // Names the window does not have are left out without a message.
        for (const std::string& name : names)
            if (const Control* c = f.control(name)) one(*c);
    }
    out << "}}\n";
}

}  // namespace zelmor::drive
