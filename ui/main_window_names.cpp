// What a screen reader says for each control of the window: the form's names
// for them, the orange change mark included, so that a control is known
// without seeing the layout; and what the status bar says, said when it
// changes.
#include "ui/main_window.h"

#include "ui/announcer.h"
#include "ui/control_widgets.h"

#include "form/accessible_names.h"
#include "form/window.h"
#include "ui/text_codec.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>

namespace zelmor::ui {

void MainWindow::nameControls() {
    if (tearingDown_) return;
    for (auto& [control, b] : controls_->all()) {
        if (!b.widget) continue;
        switch (control->kind()) {
            case Kind::EditBox:
            case Kind::CheckBox:
            case Kind::ComboBox:
            case Kind::Button:
            case Kind::RichEdit:
                break;
            default:
                continue;
        }
        // hidden controls are read by nobody: named when they show
        if (!b.widget->isVisibleTo(this) && !b.widget->accessibleName().isEmpty()) continue;
        const bool changed = std::find(marked_.begin(), marked_.end(), control->name()) != marked_.end();
        // converted and handed to the widget only when the model says another
        std::string name = AccessibleName(form_, *control, changed);
        if (name != b.name) {
            const QString spoken = fromBytes(name);
            b.widget->setAccessibleName(spoken);
            b.name = std::move(name);
        }
        if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
            // Orca says a list's label and not its value: the label holds both
            QString label = fromBytes(AccessibleName(form_, *control));
            if (!combo->currentText().isEmpty()) label += QStringLiteral(": ") + combo->currentText();
            if (changed) label += tr(", changed");
            setSpokenLabel(combo, label);
        }
        std::string description = AccessibleDescription(form_, *control);
        if (description != b.description) {
            b.widget->setAccessibleDescription(fromBytes(description));
            b.description = std::move(description);
        }
    }
    // a result ("Coding returned") or a coding that now differs is seen in
    // the status bar; heard as it changes, wherever the focus is
    Announcer::of(this)->sayChanged(fromBytes(form_.StatusBar1->panelText(0)));
}

}  // namespace zelmor::ui
