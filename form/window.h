#pragma once
// The window as the rest of the program sees it: its controls
// (form/window_controls.h), the editor state, the label tables, the user
// events and the state by name. What the window does lives in its behaviour
// (form/form_model.h), which only form/ includes; a window is made with its
// behaviour by makeForm.
#include "form/window_controls.h"
#include "form/history.h"
#include "form/layout.h"
#include "form/platform.h"
#include "describe/byte_view.h"
#include "core/coding.h"
#include "core/field_math.h"
#include "core/label_tables.h"
#include "core/return_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelmor {

class LineSource;

class TFormZelmor : public WindowControls, public ControlHost {
  public:
    virtual ~TFormZelmor();
    TFormZelmor(const TFormZelmor&) = delete;
    TFormZelmor& operator=(const TFormZelmor&) = delete;

    Platform& platform() override { return platform_; }

    // ---- the window
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // A caption that names the module or label file and counts the coding's
    // bytes; the count follows the coding from then on.
    void setCountedCaption(const std::string& subject);
    // Panel 1 and a counted caption describe the coding now shown.
    void ShowCodingSize();
    int clientWidth() const { return clientWidth_; }
    void setClientWidth(int w);
    int outerWidth() const { return clientWidth_ + platform_.frameWidth(); }
    int outerHeight() const { return outerHeight_; }
    int left() const { return left_; }
    void setLeft(int v);
    int top() const { return top_; }
    void setTop(int v);
    int fontSize() const { return fontSize_; }
    void setFontSize(int v);
    // Closes the window: FormClose runs; when it fails the window stays open.
    void Close();
    bool closed() const { return closed_; }
    bool shown() const { return shown_; }

    // Focus. Moving it runs the leave handler of the old control, then the
    // enter handler of the new one.
    Control* focused() const override { return focused_; }
    Control* activeControl() const { return active_; }
    void setActiveControl(Control* c);  // before the window shows: only remembered
    void takeFocus(Control* c) override;
    void moveFocus(bool forward);  // reading order of the shown controls, wrapping
    // The shown controls Tab stops at: the byte strip as one stop (the
    // selected byte's box), then that byte's controls in reading order, then
    // the coding box and its buttons; `from` among them wherever it stands.
    std::vector<Control*> focusStops(Control* from = nullptr) const;
    // The byte box that stands for the whole strip in the tab order: `from`
    // when it is a byte box, else the selected byte's; null for none shown.
    Control* byteStripStop(Control* from = nullptr) const;

    // Every property change of a control (or of the window: control null).
    std::function<void(Control*, Prop)> observer;
    void notify(Control* c, Prop p) override {
        if (observer) observer(c, p);
    }

    // L x ScaleFactor, rounded to the nearest integer, halves to even.
    int Scaled(double length) const {
        return static_cast<int>(std::nearbyint(length * static_cast<double>(ScaleFactor)));
    }

    // ---- user events: each runs its handlers and reports a failure that
    // leaves them in a message box; the program goes on.
    void start(const std::vector<std::string>& args);  // FormCreate, then show
    void userClick(const std::string& name);
    void userFocus(const std::string& name);
    void userType(const std::string& name, const std::string& text);
    void userPaste(const std::string& name, const std::string& text);
    // A key press: FormKeyDown, then the focused control as usual (Tab moves
    // the focus, Space clicks a check box or button). True when the key is
    // spent: it closed the window, moved the focus or the control acted on
    // it, so a toolkit must not act on it as well.
    bool userKey(int key, bool ctrl, bool shift = false, bool alt = false);
    // One key typed into NAME, whose text becomes TEXT: a failure is said in
    // the status bar and marked on the box, the focus stays.
    void userKeystroke(const std::string& name, const std::string& text);
    void userChoose(const std::string& name, int index);
    void userClose();
    void userResize(int outerWidth, int outerHeight);
    void userMove(int left, int top);
    // The mouse over a control (its mouse-move handler), or over the window
    // itself when the name is empty.
    void userMouseMove(const std::string& name);
    void timerTick();
    // Runs f and shows what fails in it; false when it failed.
    bool guarded(const std::function<void()>& f);

    // ---- the coding as a value
    // What the coding box holds, read as the kind the window shows. Its
    // validity says whether the host could take it, and why not.
    Coding CodingNow() const;
    // The coding the host passed, read as the kind the module has; invalid
    // (empty) when no coding was received.
    Coding Received() const;
    // The kind of coding the module has: the host's coding decides it, and a
    // module does not change kind while the editor runs.
    CodingKind ModuleKind() const { return Coding::KindOf(InitialCoding); }
    // Puts a coding into the coding box as one user step of its own, as a
    // paste does: the overview, map and history put codings there so.
    void PutCoding(const Coding& next);
    // The coding box red, and the status bar saying why, while it holds no coding.
    virtual void MarkCodingBox() = 0;

    // ---- editor state
    std::string CodingText;
    std::uint8_t ByteCount = 0;
    std::uint8_t SelectedByte = 0;
    bool ShortCodingMode = false;
    bool Plus30Mode = false;
    bool HostMode = false;
    std::string HostCoding, HostArg2, HostArg3, HostArg4;
    std::string WindowTag;
    std::string InitialCoding;
    std::string OemDir;
    std::string LastDir;
    bool ShortLabelsLoaded = false;
    std::string ShortBitTexts;
    // The coding and the labels of its set bits, as a return or Copy puts a
    // short coding on the clipboard.
    std::string ShortCodingClipboardText() const;
    std::array<bool, 31> ShortBitFlags{};
    bool StartupGuard = true;
    std::uint8_t RefreshCount = 0;
    bool RichEditShown = false;
    bool ShowIntro = false;
    bool FontsReduced = false;
    std::uint8_t ClickedBit = 0;
    bool BitClicked = false;
    bool BitEntryMode = false;
    bool SettingBitBoxes = false;
    bool DecByte2Shown = false;
    const std::string VersionPrefix;  // "Ver.1.0.6.24 - ", of the version built
    float ScaleFactor = 1.0f;

    // kept by the refresh for the hints and tools
    bool MultiByteField = false;
    bool OverrideBitShown = false;
    bool Bit0TextShown = false;
    std::string SelectedHex;
    std::string OverrideNote;

    // Where the binary view's digits came from, so that edits of a byte or of
    // a wider field go back to the same digits of the coding.
    struct ShownWindow {
        bool valid = false;
        std::size_t start = 0;    // first hex digit in CodingText, from 0
        std::size_t digits = 0;   // 2, 4, 6 or 8
        std::size_t cutFrom = 0;  // first binary digit shown in Edit3
        std::uint8_t byte = 0;    // the SelectedByte these digits were shown for
    } Shown;
    // What the value boxes showed when the last refresh ended, so that leaving
    // one tells a typed value from the shown one without another refresh.
    struct ViewTexts {
        std::string edit1, edit3, edit6;
    } ShownTexts;
    // What the last refresh showed for the selected byte: describe/'s reading
    // of it (ShowByte); an empty one (byte 0) when the refresh showed no byte.
    // Never null. The lists' options, the marks and the accessible names read
    // this, never the captions' text.
    std::shared_ptr<const ShownByte> Recorded = NoByteShown();
    static std::shared_ptr<const ShownByte> NoByteShown();
    // The selected byte box's text (a wider field: its digits) as that refresh left it.
    std::string RecordedBox;
    // The selected byte of the coding text read against the label tables,
    // once for each coding, byte and reading of the tables: the refreshes
    // nested in one event read it again from here.
    std::shared_ptr<const ShownByte> ShowSelectedByte();
    // That reading, when it is of byte `byte` (from 0) of this coding text
    // against the tables as they are now; else null.
    const ShownByte* KeptReading(const std::string& codingText, int byte) const;
    // The selected byte gets a new value, through Edit2.
    virtual void WriteSelectedByte(std::uint32_t value) = 0;

    // ---- label tables
    ByteLabelTable ByteLabels;
    ShortLabelTable ShortLabels;
    // Counts every clearing and reading of the tables above, so that a view
    // can tell they are the ones it read without comparing them.
    unsigned LabelTablesRead = 0;
    bool LabelFileFound = false;
    // The label file read last, as the coding sheet names it, and the SHA-256
    // of the bytes read from it, which the history records with a return: the
    // file may have changed or gone since (the host's temp.xpl is deleted).
    std::string LabelFileName;
    std::string LabelFileSha256;
    std::uint8_t ShortLabelCursor = 0;
    std::unique_ptr<LineSource> LabelFile;  // open only while a read runs
    // The record of the selected byte (SelectedByte counts from 1).
    const ByteLabelRecord& SelectedRecord() const {
        return ByteLabels[SelectedByte == 0 ? 0 : std::min<int>(SelectedByte - 1, kByteRecords - 1)];
    }

    // The record of the byte the views show. A key may select the next byte
    // before the focus leaves a value box, whose value belongs to this one.
    const ByteLabelRecord& ShownRecord() const {
        return Shown.valid && Shown.byte > 0 ? ByteLabels[std::min<int>(Shown.byte - 1, kByteRecords - 1)]
                                             : SelectedRecord();
    }

    // ---- return (host_exchange.cpp, user_events.cpp) and the host's stop file
    virtual void Button1Click() = 0;
    // the menu's Return and Copy: what is typed and not yet applied first
    void ReturnCommand();
    void CopyCommand();
    // The host has asked the window to finish: a stop file is there that is
    // not the undeletable one found at start-up. A message box open during
    // start-up is closed on it, so the request is not held up by the box.
    bool StopRequested() const;
    // A stop file at start-up that could not be deleted: reported, and not
    // taken as a request while it stays.
    bool StaleStopFile = false;

    // ---- undo and redo of coding changes (history.cpp)
    CodingHistory History;

    // ---- the history of returns (return_history.cpp): every coding the
    // host receives is recorded after the exchange file is written
    // Set by the program: opens the history file; none, no history.
    ReturnStoreOpener OpenReturnStore;
    // Set by the program: the changes from the received coding as the
    // changes list prints them.
    std::function<std::string(const TFormZelmor&)> ChangesForHistory;
    // From History-file= at start-up; empty: no history.
    std::filesystem::path HistoryFile;
    // Why History-file= was refused at start-up; empty when it was not.
    std::string HistoryFileRefused;
    // The history, opened on first use (create: for writing, a missing file
    // is made; else for reading, and none is returned for a missing file).
    // Null when there is none; throws ReturnStoreError when it cannot be
    // opened or History-file= was refused.
    ReturnStore* returnStore(bool create);
    // "Use this coding" in the history: the coding box takes the coding as
    // one change of its own (one undo step), through the user events.
    void userUseCoding(const std::string& coding);

    // ---- the editor state by name, as text (tests and the driver)
    std::optional<std::string> stateText(const std::string& name) const;

  protected:
    // Only form_model.cpp makes a window, with its behaviour.
    explicit TFormZelmor(Platform& platform);

    // Records the coding just returned (return_history.cpp); a failure is
    // said in the status bar.
    void RecordReturn();

    // The behaviour's handlers that the user events run.
    virtual void FormCreate(const std::vector<std::string>& args) = 0;
    virtual void FormShow() = 0;
    virtual bool FormClose() = 0;
    virtual void FormKeyDown(int key, bool ctrl, bool shift = false) = 0;
    virtual void StepSelectedByte(int delta) = 0;
    virtual void FormResize() = 0;
    virtual void FormMouseMove() = 0;
    virtual void Copy1Click() = 0;

    // One user event as a step of the history (its depth here; what the
    // coding box held when the outermost event began is the behaviour's).
    class UserStep;
    int stepDepth_ = 0;
    // The coding box's text when the last step ended: a change made since by
    // a way around the user events is a step of its own.
    std::string settled_;
    virtual void BeginUserStep(bool typed) = 0;
    virtual void EndUserStep() = 0;
    virtual void SetCodingText(const std::string& text) = 0;

    EditBox* boxForTyping(const std::string& name);
    // True, and said in the status bar, when the shown help covers the control.
    bool UnderHelp(const Control* c);
    void intoBox(const std::string& name, const std::function<void(EditBox*)>& write, bool typing = true);

    Platform& platform_;
    std::unique_ptr<ReturnStore> returnStore_;  // for writing, once a return is recorded
    std::unique_ptr<ReturnStore> viewStore_;    // for reading, until then
    // The last record this window made, its time aside: the same return
    // again (the close after Return coding) is not recorded twice.
    std::optional<ReturnRecord> lastRecorded_;
    // ShortBitTexts holds the labels of the coding shown last; a coding with
    // no set bit leaves it as it was, so these are no longer its labels.
    bool shortBitTextsCurrent_ = false;
    // ShowSelectedByte's last reading and what it read
    std::shared_ptr<const ShownByte> interpretation_;
    struct InterpretationKey {
        std::string coding;
        int byte = -1;
        unsigned tables = 0;
        bool labelFileFound = false;
        bool operator==(const InterpretationKey&) const = default;
    } interpretationKey_;
    Control* focused_ = nullptr;
    Control* active_ = nullptr;
    // The box the user typed into since the focus last left a control: its
    // text may not be in the coding yet.
    EditBox* typedInto_ = nullptr;
    // The byte box holds what the coding has for its byte, letter case aside.
    virtual bool ByteBoxShowsCoding(int index) const = 0;
    // What was typed into the focused byte or value box and not yet applied
    // (its leave handler runs when the focus moves): applied now, before the
    // window closes or returns the coding. False when the box still holds
    // digits the coding could not take (its message was shown).
    bool ApplyPendingEdit();
    // A typed change whose handler failed: the box and the message, until a
    // change of that box goes through.
    void typeText(EditBox* box, const std::string& text);
    bool togglingByKey_ = false;  // Space on a bit box is toggling it
    EditBox* markedBox_ = nullptr;
    Rgb markedColor_ = colors::WindowText;
    std::string typingError_;
    // Tab and Up/Down pass over byte boxes that hold no byte of the coding.
    bool byteBoxBeyondCoding(const Control* c) const;
    std::string caption_;
    std::string captionSubject_;  // of a counted caption; empty for any other
    int clientWidth_ = layout::NarrowClientWidth;
    int outerHeight_ = layout::DesignOuterHeight;
    int left_ = 200;
    int top_ = 320;
    int fontSize_ = 9;
    bool closed_ = false;
    bool shown_ = false;
};

// A window with its behaviour, ready to start.
std::unique_ptr<TFormZelmor> makeForm(Platform& platform);

}  // namespace zelmor
