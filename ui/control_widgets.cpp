/*
 * Keeps Qt widgets, menu actions and timers in step with the form's model controls. create() makes
 * the counterpart of a control and bindAction() takes on an action made elsewhere; both record it
 * in bound_, where the lookups find it. From then on apply() carries one changed property over and
 * applyAll() the whole state, most setters comparing first so that an unchanged value disturbs
 * nothing. Input travels the other way: a widget's signal goes through the callbacks in window_,
 * which are handed the matching call on the form.
 */
#include "ui/control_widgets.h"

#include "form/commands.h"
#include "form/window.h"
#include "ui/help_view.h"
#include "ui/text_codec.h"
#include "ui/text_label.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zelmor::ui {

namespace {

// The design's widths were drawn for a narrow sans serif; DejaVu's condensed
// cut fits them, its regular cut where the condensed one is not installed.
const QStringList kSansFamilies = {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
const QStringList kMonoFamilies = {QStringLiteral("DejaVu Sans Mono")};

// Red sits in the third byte from the bottom, blue in the lowest: 0xFF8000 gives red 255, green
// 128, blue 0.
QColor qColor(Rgb rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Callers pass any control here. The test on the kind must come before the cast, since only a menu
// item may be read as a MenuItem.
void applyEnabled(const Control* c, QAction* action) {
    if (!action || c->kind() != Kind::MenuItem) return;
    const bool enabled = MenuLook(*static_cast<const MenuItem*>(c)).enabled;
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

}  // namespace

// The connections made in create() use owner as their context but capture this, so this object has
// to stay alive for as long as those widgets and timers can still signal.
ControlWidgets::ControlWidgets(TFormZelmor& form, QWidget* client, QStatusBar* status, QObject* owner,
                               Window window)
    : form_(form), client_(client), status_(status), owner_(owner), window_(std::move(window)) {
    // widgets in the client area's own font inherit it instead of holding a copy
    QFont font;
    font.setFamilies(kSansFamilies);
    font.setPointSize(9);
    client_->setFont(font);
}

// Only records the pair: the action's text, visibility and enabled state come with a later apply()
// or applyAll(). Binding the same control again replaces its earlier record.
void ControlWidgets::bindAction(Control* c, QAction* action) {
    Bound b;
    b.control = c;
    b.action = action;
    bound_[c] = b;
}

// Looks up without inserting, as bound_[c] would, so asking about a control that has no record
// leaves the map unchanged. The caller gets null for it.
ControlWidgets::Bound* ControlWidgets::find(const Control* c) {
    auto it = bound_.find(c);
    return it == bound_.end() ? nullptr : &it->second;
}

const ControlWidgets::Bound* ControlWidgets::find(const Control* c) const {
    auto it = bound_.find(c);
    return it == bound_.end() ? nullptr : &it->second;
}

// Null has two meanings here: the control has no record, or its record holds an action or a timer
// instead of a widget.
QWidget* ControlWidgets::widget(const Control* c) const {
    const Bound* b = find(c);
    return b ? b->widget : nullptr;
}

QAction* ControlWidgets::action(const Control* c) const {
    const Bound* b = find(c);
    return b ? b->action : nullptr;
}

QTimer* ControlWidgets::timer(const Control* c) const {
    const Bound* b = find(c);
    return b ? b->timer : nullptr;
}

// The reverse of widget(), filled by create(). A status bar is known by the bar itself; its two
// panels are not entered and give null.
Control* ControlWidgets::controlOf(const QObject* widget) const {
    auto it = controlOf_.find(widget);
    return it == controlOf_.end() ? nullptr : it->second;
}

// Reading clears the flag: however many widgets applyVisible() has shown since the last call, the
// next call returns true once and the one after it false.
bool ControlWidgets::takeShown() {
    return std::exchange(shown_, false);
}

bool ControlWidgets::isByteBox(const Control* c) const {
    return std::find(form_.E_Byte.begin(), form_.E_Byte.end(), c) != form_.E_Byte.end();
}

// These boxes get the monospaced font in applyFont(). The black display look is narrower: it goes
// by isByteBox(), so Edit2 and Edit3 keep the desktop's background.
bool ControlWidgets::isCodingBox(const Control* c) const {
    return c == form_.Edit2 || c == form_.Edit3 || isByteBox(c);
}

void ControlWidgets::apply(Bound& b, Prop p) {
    switch (p) {
        case Prop::Text:
            applyText(b);
            break;
        case Prop::Visible:
            applyVisible(b);
            break;
        case Prop::ReadOnly:
            applyReadOnly(b);
            break;
        case Prop::FontColor:
            applyColor(b);
            break;
        // A new size changes more than the font: a check box's width comes from its size hint, and
        // a label's text may now be clipped, or no longer be, which decides its tip.
        case Prop::FontSize:
            applyFont(b);
            applyGeometry(b);
            applyTip(b);
            break;
        // The tip is worked out again because a label's own text serves as its tip when it is
        // wider than the control.
        case Prop::Top:
        case Prop::Left:
        case Prop::Height:
        case Prop::Width:
            applyGeometry(b);
            applyTip(b);
            break;
        case Prop::Items:
            applyItems(b);
            break;
        case Prop::ItemIndex:
            applyItemIndex(b);
            break;
        case Prop::Checked:
            applyChecked(b);
            break;
        case Prop::Focus:
            applyFocus(b);
            break;
        case Prop::Hint:
            applyTip(b);
            break;
        // The edit is also the timer's context object, so the call is dropped if the box is
        // destroyed before the event loop gets to it.
        case Prop::SelectAll:
            // after the click that asked for it has placed the cursor
            if (auto* edit = qobject_cast<QLineEdit*>(b.widget))
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            break;
        case Prop::PanelText:
        case Prop::PanelWidth:
            applyStatus(b);
            break;
        // Timers and menu items share this case: applyTimer() returns when the record has no
        // timer, applyEnabled() when it has no action.
        case Prop::Enabled:
        case Prop::Interval:
            applyTimer(b);
            applyEnabled(b.control, b.action);
            break;
        // Nothing on a single widget changes for these. With no default label in the switch, a
        // compiler that checks enum cases can point out a new Prop.
        case Prop::Caption:
        case Prop::ClientWidth:
        case Prop::OuterSize:
        case Prop::Closed:
            break;
    }
}

// Gives a control its Qt counterpart with the fixed part of its look and its signals. The model's
// text, font, colour and place are not set here, so applyAll() has to follow. Widgets belong to
// their Qt parent and the timer to owner_; the record holds plain pointers.
void ControlWidgets::create(Control* c) {
    Bound b;
    b.control = c;
    switch (c->kind()) {
        case Kind::EditBox: {
            auto* edit = new QLineEdit(client_);
            auto* box = static_cast<EditBox*>(c);
            // textEdited is sent for the user's typing but not for setText(), so a text that
            // applyText() writes does not come back to the form as input.
            QObject::connect(edit, &QLineEdit::textEdited, owner_,
                    [this, box, edit](const QString& text) { window_.textEdited(box, edit, text); });
            if (isByteBox(c)) {
                // a strip of black boxes, like a display, with room for two digits
                edit->setFrame(false);
                edit->setAlignment(Qt::AlignCenter);
                edit->setTextMargins(0, 0, 0, 0);
            }
            b.widget = edit;
            break;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(client_);
            // clicked is not sent by setChecked(), so applyChecked() cannot set off another click.
            // Qt has already switched the box when this runs; the form's click then decides the
            // model's state.
            QObject::connect(box, &QCheckBox::clicked, owner_, [this, c] {
                window_.userEvent(c, [this, c] { form_.userClick(c->name()); });
            });
            b.widget = box;
            break;
        }
        case Kind::Label: {
            auto* label = new TextLabel(client_);
            // With Qt's automatic detection a text that looks like markup would be rendered as
            // rich text; plain text shows its characters as they are.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // onClick is looked at once, here: a handler given to the control after create() does
            // not bring the hand cursor.
            if (c->onClick) label->setCursor(Qt::PointingHandCursor);
            b.widget = label;
            break;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(client_);
            // the wheel does not take the focus to a list (see the wheel filter)
            combo->setFocusPolicy(Qt::StrongFocus);
            // activated is sent when the user picks an entry, even the current one, and not by
            // setCurrentIndex(), so applyItemIndex() does not report a choice to the form.
            QObject::connect(combo, &QComboBox::activated, owner_, [this, c](int index) {
                window_.userEvent(c, [this, c, index] { form_.userChoose(c->name(), index); });
            });
            b.widget = combo;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(client_);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, owner_, [this, c] {
                window_.userEvent(c, [this, c] { form_.userClick(c->name()); });
            });
            b.widget = button;
            break;
        }
        case Kind::RichEdit:
            b.widget = makeHelpView(client_);
            break;
        case Kind::StatusBar: {
            // The loop variable is a reference to the member pointer, so the new labels are stored
            // in panels_, where the font, colour and text setters reach them.
            for (QLabel*& panel : panels_) {
                panel = new TextLabel(status_);
                panel->setTextFormat(Qt::PlainText);
                panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                panel->setContentsMargins(3, 0, 3, 0);
            }
            // Ignored takes the text's length out of the layout, so a long message cannot force
            // the window wider. The panel keeps at least 60 pixels, and spare room is shared 6 to
            // 1 until it reaches the maximum applyStatus() sets.
            panels_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            panels_[0]->setMinimumWidth(60);
            status_->addWidget(panels_[0], 6);
            status_->addWidget(panels_[1], 1);
            b.widget = status_;
            break;
        }
        case Kind::MenuItem:
            return;  // made with the menu bar
        case Kind::Timer: {
            // Created stopped; applyTimer() sets the interval and starts it.
            auto* timer = new QTimer(owner_);
            QObject::connect(timer, &QTimer::timeout, owner_, [this] {
                // a tick during a message box of a running handler waits for the next one
                window_.userEvent(nullptr, [this] { form_.timerTick(); });
            });
            b.timer = timer;
            break;
        }
        // These kinds have no counterpart on screen. Returning here skips the record as well, so
        // the lookups answer null for them.
        case Kind::MainMenu:
        case Kind::Marker:
        case Kind::Memo:
        case Kind::OpenDialog:
            return;
    }
    if (b.widget) {
        controlOf_[b.widget] = c;
        // Without tracking, Qt reports mouse moves only while a button is held down, and
        // onMouseMove would miss plain hovering. It must be set before create(), as it is read
        // just this once.
        if (c->onMouseMove) b.widget->setMouseTracking(true);
    }
    bound_[c] = b;
}

// The order matters. Items come before the index that selects among them, font and text before the
// geometry that measures a check box by them, and visibility last, so that a widget appears with
// its content in place. Setters return at once for a kind they do not concern, so one list serves
// every record.
void ControlWidgets::applyAll(Bound& b) {
    applyFont(b);
    applyColor(b);
    applyText(b);
    applyItems(b);
    applyItemIndex(b);
    applyChecked(b);
    applyReadOnly(b);
    applyGeometry(b);
    applyTip(b);
    applyStatus(b);
    applyTimer(b);
    applyEnabled(b.control, b.action);
    applyVisible(b);
}

void ControlWidgets::applyText(Bound& b) {
    if (b.action) {
        const QString text = fromBytes(MenuLook(*static_cast<const MenuItem*>(b.control)).text);
        if (b.action->text() != text) b.action->setText(text);
        return;
    }
    const QString text = fromBytes(b.control->text());
    // each setter only when the text differs: setting a line edit's own text again moves its cursor
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        // After typing, box and model usually agree already and the cursor stays where the user
        // has it.
        if (edit->text() != text) edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(b.widget)) {
        // Whether the label is clipped depends on its text, so the tip is decided anew with it.
        if (label->text() != text) {
            label->setText(text);
            applyTip(b);
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(b.widget)) {
        // The width follows the size hint, which a new text changes; without new geometry the end
        // of a longer text would be cut off.
        if (box->text() != text) {
            box->setText(text);
            applyGeometry(b);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(b.widget)) {
        if (button->text() != text) button->setText(text);
    } else if (auto* browser = qobject_cast<QTextBrowser*>(b.widget)) {
        // Setting the text again would scroll the view back to its top, so an unchanged text is
        // left alone.
        if (browser->toPlainText() != text) browser->setPlainText(text);
    }
}

void ControlWidgets::applyVisible(Bound& b) {
    const bool visible = b.control->visible();
    if (b.action) {
        // an item offered only when it applies stays in its menu, greyed
        b.action->setVisible(MenuLook(*static_cast<const MenuItem*>(b.control)).visible);
        applyEnabled(b.control, b.action);
    } else if (b.widget && b.widget->isHidden() == visible) {
        // Reached only when the two differ. isHidden() is the widget's own flag, whereas
        // isVisible() is also false while the window around it is not shown yet.
        b.widget->setVisible(visible);
        shown_ = shown_ || visible;
        // the help text lies over the coding view while it shows, all of it in view
        if (visible && b.control->kind() == Kind::RichEdit) {
            // Siblings are drawn in stacking order, so the help view has to be moved to the top to
            // cover the others.
            b.widget->raise();
            applyGeometry(b);
        }
    }
}

void ControlWidgets::applyGeometry(Bound& b) {
    // The model's coordinates are relative to client_, so a widget with any other parent is not
    // moved.
    if (!b.widget || b.widget->parentWidget() != client_) return;
    const Control* c = b.control;
    // only a check box's box and text take clicks, so it is never wider than they are
    const int width = c->kind() == Kind::CheckBox ? b.widget->sizeHint().width() : c->width();
    const QRect rect(c->left(), c->top(), width, c->height());
    if (c->kind() == Kind::RichEdit)
        placeHelpView(b.widget, rect);
    else if (b.widget->geometry() != rect)
        b.widget->setGeometry(rect);
}

void ControlWidgets::applyFont(Bound& b) {
    QFont font;
    font.setFamilies(isCodingBox(b.control) ? kMonoFamilies : kSansFamilies);
    font.setPointSize(b.control->fontSize());
    // The panels are given the font one by one, as they are the labels that draw the text.
    if (b.control->kind() == Kind::StatusBar) {
        for (QLabel* panel : panels_)
            if (panel->font() != font) panel->setFont(font);
    } else if (b.widget && b.widget->font() != font) {
        // WA_SetFont is set once a widget has been given a font of its own. One that never was and
        // wants the client's font goes on inheriting it. One that went from 9 points to 12 and
        // back to 9 carries the flag, so its font has to be set explicitly.
        if (!b.widget->testAttribute(Qt::WA_SetFont) && font == client_->font()) return;
        b.widget->setFont(font);
    }
}

void ControlWidgets::applyColor(Bound& b) {
    if (!b.widget) return;
    const QColor model = qColor(b.control->fontColor());
    // the desktop's colours, not what an earlier colour left on the widget
    const QPalette desktop = QApplication::palette(b.widget);
    // Weighs the model's colour against the desktop's background for the given role, with the
    // desktop's text colour handed along. Byte boxes do without it, as their background is fixed
    // to black.
    const auto shown = [&](QPalette::ColorRole text, QPalette::ColorRole background) {
        return readableColor(model, desktop.color(background), desktop.color(text));
    };
    QPalette palette = b.widget->palette();
    switch (b.control->kind()) {
        case Kind::EditBox:
            // lime and yellow digits only read on black
            if (isByteBox(b.control)) {
                palette.setColor(QPalette::Text, model);
                palette.setColor(QPalette::Base, Qt::black);
                // digits selected to be typed over keep their colour, on a dark blue
                palette.setColor(QPalette::HighlightedText, model);
                palette.setColor(QPalette::Highlight, QColor(0x1c, 0x3c, 0x8c));
                if (palette != b.widget->palette()) b.widget->setPalette(palette);
                // The window is told on every pass, even when the palette was already right. The
                // return skips the common comparison at the end, which has been done here.
                window_.byteColoured();
                return;
            } else {
                palette.setColor(QPalette::Text, shown(QPalette::Text, QPalette::Base));
            }
            break;
        case Kind::ComboBox:
            // Depending on style and state, a combo box draws its text with either role, so both
            // get the colour, each judged against its own background.
            palette.setColor(QPalette::Text, shown(QPalette::Text, QPalette::Base));
            palette.setColor(QPalette::ButtonText, shown(QPalette::ButtonText, QPalette::Button));
            break;
        case Kind::Button:
            palette.setColor(QPalette::ButtonText, shown(QPalette::ButtonText, QPalette::Button));
            break;
        case Kind::RichEdit:
            palette.setColor(QPalette::Text, shown(QPalette::Text, QPalette::Base));
            break;
        case Kind::StatusBar:
            // Each panel holds its own palette, and the bar's palette is left as it is; hence the
            // return instead of the common ending.
            for (QLabel* panel : panels_) {
                QPalette p = panel->palette();
                p.setColor(QPalette::WindowText, shown(QPalette::WindowText, QPalette::Window));
                panel->setPalette(p);
            }
            return;
        default:
            palette.setColor(QPalette::WindowText, shown(QPalette::WindowText, QPalette::Window));
            break;
    }
    if (palette != b.widget->palette()) b.widget->setPalette(palette);
}

void ControlWidgets::applyItems(Bound& b) {
    auto* combo = qobject_cast<QComboBox*>(b.widget);
    if (!combo) return;
    const auto& items = static_cast<ComboBox*>(b.control)->items();
    const int have = combo->count();
    const int want = static_cast<int>(items.size());
    // the model only clears and appends, one item per notice: append what is new
    bool prefixMatches = have <= want;
    // Comparing just the last item already shown relies on that rule. With A, B in the list and A,
    // B, C in the model, B matches and only C is added. With A, B shown and X, Y, Z wanted, B
    // differs from Y and the list is rebuilt; a model shorter than the list is rebuilt too.
    if (prefixMatches && have > 0) prefixMatches = combo->itemText(have - 1) == fromBytes(items[have - 1]);
    if (!prefixMatches) {
        combo->clear();
        for (const std::string& item : items) combo->addItem(fromBytes(item));
    } else {
        for (int i = have; i < want; ++i) combo->addItem(fromBytes(items[static_cast<std::size_t>(i)]));
    }
    // Qt selects the first item added to an empty list; the model does not
    applyItemIndex(b);
}

// An index of -1 means no selection, in Qt as well. An index beyond the items added so far also
// selects nothing, which is put right when applyItems() calls this again after adding more.
void ControlWidgets::applyItemIndex(Bound& b) {
    auto* combo = qobject_cast<QComboBox*>(b.widget);
    if (!combo) return;
    const int index = static_cast<ComboBox*>(b.control)->itemIndex();
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
}

void ControlWidgets::applyChecked(Bound& b) {
    auto* box = qobject_cast<QCheckBox*>(b.widget);
    if (!box) return;
    const bool checked = static_cast<CheckBox*>(b.control)->checked();
    if (box->isChecked() != checked) box->setChecked(checked);
}

void ControlWidgets::applyReadOnly(Bound& b) {
    auto* edit = qobject_cast<QLineEdit*>(b.widget);
    if (!edit) return;
    const bool readOnly = static_cast<EditBox*>(b.control)->readOnly();
    if (edit->isReadOnly() != readOnly) edit->setReadOnly(readOnly);
}

void ControlWidgets::applyFocus(Bound& b) {
    // A box that already has the keyboard is left alone, so its cursor and selection survive a
    // repeated request.
    if (!b.widget || QApplication::focusWidget() == b.widget) return;
    // a box the program moves to is selected whole, so typing replaces it
    b.widget->setFocus(qobject_cast<QLineEdit*>(b.widget) ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void ControlWidgets::applyTip(Bound& b) {
    QString tip = fromBytes(b.control->hint());
    if (b.action) {
        b.action->setToolTip(tip);
        return;
    }
    if (!b.widget) return;
    // The label's own text is a fallback, used only when the model gives no hint. The quick test
    // counts 4 pixels a character: in a label 100 wide, 20 characters make 80 and are not
    // measured, 30 make 120 and are.
    if (auto* label = qobject_cast<QLabel*>(b.widget)) {
        // a clipped label shows its whole text on hovering
        // (a text of few characters cannot be wider than the label: skip measuring it)
        if (tip.isEmpty() && label->text().size() * 4 > b.control->width() &&
            label->fontMetrics().horizontalAdvance(label->text()) > b.control->width())
            tip = label->text();
        // a label that does nothing lets clicks through to what lies under it
        const bool passive = tip.isEmpty() && !b.control->onClick && !b.control->onMouseMove;
        // Decided after the tip, because a widget transparent to the mouse gets no hovering and
        // could not show one. It is set on every call, so a label turns passive again once its
        // text fits.
        label->setAttribute(Qt::WA_TransparentForMouseEvents, passive);
    }
    if (b.widget->toolTip() != tip) b.widget->setToolTip(tip);
}

void ControlWidgets::applyStatus(Bound& b) {
    // The kind is tested before the cast, since applyAll() comes here with every sort of control.
    if (b.control->kind() != Kind::StatusBar) return;
    const auto* bar = static_cast<StatusBar*>(b.control);
    for (int i = 0; i < 2; ++i) {
        const QString text = fromBytes(bar->panelText(i));
        if (panels_[i]->text() != text) {
            // The tip repeats the text in full, for a message longer than its panel.
            panels_[i]->setText(text);
            panels_[i]->setToolTip(text);
        }
    }
    // the model's width as the most, so that a window narrower than it still
    // shows both panels
    if (panels_[0]->maximumWidth() != bar->panel0Width()) panels_[0]->setMaximumWidth(bar->panel0Width());
}

void ControlWidgets::applyTimer(Bound& b) {
    if (!b.timer) return;
    const auto* control = static_cast<TimerControl*>(b.control);
    // Changing the interval of a running QTimer starts its wait over, so an equal value is not set
    // again.
    if (b.timer->interval() != control->interval()) b.timer->setInterval(control->interval());
    // ticks begin once the window shows: start-up is over then
    const bool run = control->enabled() && window_.timersRun();
    // start() on a running timer would begin the interval anew, and frequent calls could keep
    // putting the tick off. As timersRun() is read only here, this must be called again once it
    // turns true for the ticks to begin.
    if (run && !b.timer->isActive()) b.timer->start();
    if (!run && b.timer->isActive()) b.timer->stop();
}

}  // namespace zelmor::ui
