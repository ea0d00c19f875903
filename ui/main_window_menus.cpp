// The window's menu bar, laid out by the command table: the form's items
// bound to their controls, and the commands the window runs itself (the
// views, the sheet, the history) by their handlers here.
#include "ui/main_window.h"

#include "ui/control_widgets.h"

#include "form/commands.h"
#include "form/window.h"
#include "ui/coding_views.h"
#include "ui/history_window.h"
#include "ui/sheet_actions.h"
#include "ui/window_events.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <string_view>
#include <unordered_map>

namespace zelmor::ui {

namespace {

// The handlers of the commands the window runs rather than the form, by
// their ids in the command table.
struct WindowCommand {
    const char* id;
    void (*run)(MainWindow& window, TFormZelmor& form);
};
constexpr WindowCommand kWindowCommands[] = {
    {"ExportSheet1", [](MainWindow& w, TFormZelmor&) { w.sheets()->exportSheet(); }},
    {"Print1", [](MainWindow& w, TFormZelmor&) { w.sheets()->printSheet(); }},
    {"CodingMap1", [](MainWindow& w, TFormZelmor&) { w.views()->showMap(); }},
    {"Overview1", [](MainWindow& w, TFormZelmor&) { w.views()->showOverview(); }},
    {"ReviewChanges1", [](MainWindow& w, TFormZelmor&) { w.views()->reviewChanges(); }},
    {"History1", [](MainWindow& w, TFormZelmor& form) { openHistory(w.events(), form); }},
};

decltype(WindowCommand::run) windowHandler(const char* id) {
    for (const WindowCommand& c : kWindowCommands)
        if (std::string_view(c.id) == id) return c.run;
    return nullptr;
}

}  // namespace

// The menu bar as the command table lays it out: the form's items bound to
// their controls, the window's own commands run by their handlers above.
// The items carry no shortcuts, only show their keys: a shortcut would take
// F1, Escape or Page Down away from FormKeyDown. A command of the window's
// with keys takes them as a window shortcut, from any control.
void MainWindow::buildMenuBar() {
    std::unordered_map<std::string_view, QMenu*> menus;
    for (const MenuEntry& entry : MenuBar()) {
        Control* c = entry.formMade ? form_.control(entry.id) : nullptr;
        QAction* action = nullptr;
        if (!entry.command) {
            QMenu* menu = menuBar()->addMenu(c ? QString() : QString::fromUtf8(entry.caption));
            menus[entry.id] = menu;
            action = menu->menuAction();
        } else {
            QMenu* menu = menus.at(entry.in);
            if (entry.command->menu.separated) menu->addSeparator();
            action = new QAction(this);
            menu->addAction(action);
        }
        action->setObjectName(QString::fromUtf8(entry.id));
        if (c) {
            controls_->bindAction(c, action);
            if (entry.command)
                connect(action, &QAction::triggered, this, [this, c] {
                    if (!busy()) runModel([&] { form_.userClick(c->name()); }, c);
                });
            continue;
        }
        if (!entry.command) continue;
        const Command& command = *entry.command;
        action->setText(QString::fromUtf8(MenuText(command.caption, &command)));
        const auto run = windowHandler(command.id);
        // a command without a handler here shows, greyed
        action->setEnabled(run != nullptr);
        if (!run) continue;
        connect(action, &QAction::triggered, this, [this, run] { run(*this, form_); });
        if (*command.keys) {
            auto* key = new QShortcut(QKeySequence(QString::fromUtf8(command.keys)), this);
            connect(key, &QShortcut::activated, this, [this, run] { run(*this, form_); });
        }
    }
}

}  // namespace zelmor::ui
