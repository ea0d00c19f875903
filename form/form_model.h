#pragma once
// What the window does: every handler of TFormZelmor (form/window.h), defined
// in the file of the behaviour it belongs to (form/refresh.cpp holds
// EditChange, form/label_lookup.cpp holds LoadModuleLabels, ...). Only form/
// includes this; the rest of the program holds a TFormZelmor.
#include "form/window.h"
#include "form/hints.h"
#include "form/short_bit_labels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelmor {

// What BitLabelOn does besides showing one bit row (0..7).
namespace bitrows {
constexpr std::uint8_t HideAll = 8;
constexpr std::uint8_t ShowAll = 9;
}  // namespace bitrows

// What ComboBoxOn and ComboBoxOff show or hide: list 1..3 with its range
// caption, all three with their captions, or the range captions alone.
namespace lists {
constexpr int List1 = 1;
constexpr int List2 = 2;
constexpr int List3 = 3;
constexpr int All = 4;
constexpr int RangeCaptions = 5;
}  // namespace lists

class FormModel final : public TFormZelmor {
  public:
    explicit FormModel(Platform& platform);

    // The coding box red, and the status bar saying why, while it holds no coding.
    void MarkCodingBox() override;
    // Writes the binary view's digits back into the coding, through Edit2.
    void WriteSelectedBits(const std::string& bits);
    // The selected byte gets a new value, through Edit2.
    void WriteSelectedByte(std::uint32_t value) override;
    // Every write of new digits into the coding asks here first: false when
    // they are the digits it holds (letter case is no change); a write that
    // would change a bit the label file marks as not to be changed is
    // refused (thrown, the views put back as the coding has them).
    bool AcceptCodingDigits(std::size_t start, const std::string& digits);
    // Replaces digits of the coding, through Edit2, once accepted.
    void ReplaceCodingDigits(std::size_t start, const std::string& digits);
    // The 24 digit boxes of a short coding written back as its number, in
    // the form the coding box shows it (digit count, leading zeros, "+").
    void WriteShortDigits();


    // ---- start-up, return and close (startup.cpp, host_exchange.cpp)
    void FormCreate(const std::vector<std::string>& args) override;
    void FormShow() override;
    void ClearCodingState();
    void Button1Click() override;
    // False when the window stays open: the user went back to correct a
    // coding that cannot be returned.
    bool FormClose() override;
    void FormKeyDown(int key, bool ctrl, bool shift = false) override;
    // Page Up/Down and Left/Right in the byte strip: the byte before or after
    // the selected one (staying at the ends) takes the focus and is selected.
    void StepSelectedByte(int delta) override;
    // FormKeyDown's keys as the command table runs them (keyboard.cpp)
    void SelectPreviousByte() { StepSelectedByte(-1); }
    void SelectNextByte() { StepSelectedByte(+1); }
    void FocusPreviousControl() { moveFocus(false); }
    void FocusNextControl() { moveFocus(true); }
    void EnterKey();
    void EscapeKey();
    void HideHelp();
    void CopyCodingAsBinary();

    // ---- label files (label_lookup.cpp, open_by_hand.cpp, short_bit_labels.cpp)
    void LoadModuleLabels(const std::string& fallbackName, const std::string& nameA, const std::string& nameB,
                          const std::string& nameC, const std::string& moduleFile);
    void Button2Click();
    void ShowBitLabels();
    // textsShortened, when given, is set if a label text was longer than the
    // readers keep (the caller tells the user once)
    bool ReadShortCodingList(bool* textsShortened = nullptr);
    void ReadLongCodingSection(bool startupVariant, bool* textsShortened = nullptr);
    // The SHA-256 of a label file's bytes, for the history to record with a
    // return; without a history none is taken (it costs 40 ms per 10 MB).
    std::string LabelDigest(const LineSource& file) const;
    void ShowShortCodeBitLabel(std::uint8_t k, const std::string& weightText) {
        zelmor::ShowShortCodeBitLabel(*this, k, weightText);
    }

    // ---- coding editor (coding_entry.cpp, refresh.cpp, field_view.cpp, bit_editing.cpp, ...)
    void EditZelmorChange();
    void ShortCode();
    void LongCode();
    void Plus30Aktiv();
    void Plus30IkkeAktiv();
    void EditChange();
    void FieldView();
    void EditBit();
    std::string JoinByteBoxes() const;
    void CBClick(int n);
    void E_ByteClick(int n);
    void E_Byte28Exit();
    void ResetFontcolor();
    void HighlightSelectedByte();
    void DecByteOn();
    void DecByteOff();
    void DecByte2On();
    void DecByte2Off();
    // kind 0..7 shows bit row kind; or one of the bitrows commands below
    void BitLabelOn(std::uint8_t kind);
    void BitLabelOff();
    // kind: one of the lists commands below
    void ComboBoxOn(int kind);
    void ComboBoxOff(int kind);

    // ---- value boxes and field lists (value_boxes.cpp)
    void Edit1Exit();
    void Edit6Exit();
    void Edit3Exit();
    void ComboBox1Select(ComboBox* sender);

    // ---- window commands (window_commands.cpp) and hints (hints.cpp)
    void Exit1Click();
    void Help1Click();
    // File > Open labels: what is typed and not yet applied first, then Button2Click
    void OpenLabelsCommand();
    void fontsizeUp();
    void fontsizeDown();
    void Copy1Click() override;
    void Zelmor2Click();
    void Backtostandard1Click();
    std::string HelpText() const;
    void FormResize() override;
    void FormMouseMove() override { ShowHints(*this); }
    void Timer1Timer();
    void Edit1Click();
    void Edit3Click();
    void Label21Click();
    void Edit2Enter();
    void Edit2Exit();
    void CBEnter();
    void Button3Click();
    void LinkClick();
    // the mouse over the window or a control renews every hint (hints.cpp)
    void Button2MouseMove() { ShowHints(*this); }
    void CB0MouseMove() { ShowHints(*this); }
    void E_Byte0MouseMove() { ShowHints(*this); }
    void Edit1MouseMove() { ShowHints(*this); }
    void Edit2MouseMove() { ShowHints(*this); }
    void Edit3MouseMove() { ShowHints(*this); }
    void LResResult1MouseMove() { ShowHints(*this); }

    // ---- undo and redo of coding changes (history.cpp)
    void Undo1Click();
    void Redo1Click();

  private:
    void BeginUserStep(bool typed) override;
    void EndUserStep() override;
    void PutCodingBack(const std::string& text);
    void SetCodingText(const std::string& text) override;
    bool DropPendingEdit();
    void ShowHistoryState();
    void wireHandlers();
    // A byte box other than the selected one was typed into and is left: its
    // digits are not applied, so they are put back and the user is told.
    void ByteBoxLeft(int index);
    bool ByteBoxShowsCoding(int index) const override;

    // What the coding box held when the outermost user event began, and
    // whether that event is typing, compared when it ends.
    std::string stepBefore_;
    bool stepTyped_ = false;
    // The host's stop file closes the window: nobody is there to answer.
    bool closingForHost_ = false;
    // What the coding box held when it last took a text: a text no coding
    // has is refused and this comes back.
    std::string acceptedCoding_;
    // A short-coding list opened by hand stays open while the coding is
    // short, also when typing passes through texts of byte pairs.
    bool shortListByHand_ = false;
    // Where the keyboard was when the help took it, to go back there.
    Control* focusBeforeHelp_ = nullptr;
};

// Every window is a FormModel (makeForm makes them), so the behaviour of one
// held as a TFormZelmor is reached so.
inline FormModel& behaviour(TFormZelmor& form) { return static_cast<FormModel&>(form); }

}  // namespace zelmor
