#include "form/help.h"

#include "form/window.h"

namespace zelmor {

namespace {

bool overlap(const Control& a, const Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

}  // namespace

bool CoveredByHelp(const TFormZelmor& form, const Control* c) {
    const Control* help = form.RichEdit1;
    if (!c || c == help || !form.RichEditShown || !help->visible()) return false;
    // only what stands in the window's client area lies under it
    switch (c->kind()) {
        case Kind::EditBox:
        case Kind::CheckBox:
        case Kind::ComboBox:
        case Kind::Button:
        case Kind::Label:
            return overlap(*c, *help);
        default:
            return false;
    }
}

std::string CoveredByHelpText() {
    return "The help covers this control: Escape hides the help.";
}

}  // namespace zelmor
