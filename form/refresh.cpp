#include "core/coding.h"
#include "describe/byte_view.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/field_math.h"
#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

namespace {

// Label35 for a field that spans several bytes: which bytes it covers.
std::string byteRange(const ByteSpan& span) {
    return texts::SelectedBytePrefix + ByteSpanText(span);
}

}  // namespace

void TFormZelmor::RecordBitText(int bit, FieldRecord::BitText from, const std::string& text) {
    if (bit < 0 || bit > 7) return;
    BitCaption[static_cast<std::size_t>(bit)]->setText(text);
    Recorded.bits[static_cast<std::size_t>(bit)].from = from;
    Recorded.bits[static_cast<std::size_t>(bit)].text = text;
}

void TFormZelmor::EditChange() {
    if (StartupGuard) return;
    if (RefreshCount < 2) ++RefreshCount;
    if (RefreshCount == 1) return;
    // taken however the refresh ends, a failure included: that is what shows
    struct RememberViews {
        TFormZelmor& f;
        ~RememberViews() { f.ShownTexts = {f.Edit1->text(), f.Edit3->text(), f.Edit6->text()}; }
    } remember{*this};

    Bit0TextShown = false;
    if (!CodingText.empty()) {
        MultiByteField = false;
        OverrideBitShown = false;
        for (int i = 0; i < (Plus30Mode ? 40 : 30); ++i) E_Byte[i]->setReadOnly(false);
        Label38->setVisible(false);
        if (!ShortCodingMode) Edit3->setVisible(true);
        Edit3->setReadOnly(false);
        for (ComboBox* combo : {ComboBox1, ComboBox2, ComboBox3}) combo->clear();
        for (auto& codes : OptionCodes) codes.clear();
        for (auto& slots : OptionSlots) slots.clear();
        Shown = {};
        Recorded = {};
        for (Label* label : BitCaption) label->setText("");
        _resolutionbyte1->setText("");
        _resolutionbyte2->setText("");
        for (Label* label : BitCaption) label->setFontColor(colors::Black);

        if (SelectedByte > ByteCount || ShortCodingMode) {
            shortBitTextsCurrent_ = false;
            if (ShortCodingMode) {
                // a short coding has no bit rows and no fields, whoever started the editor
                BitLabelOff();
                ComboBoxOff(4);
                for (Label* line : L_SCode) line->setText("");
                if (HasHexLetters(CodingText)) {
                    StatusBar1->setPanelText(0, texts::InvalidShortCoding);
                    return;
                }
                const Coding shortCoding = Coding::Read(CodingText, CodingKind::Short);
                if (!shortCoding.valid()) {
                    // no number: the platform's conversion failure; a number
                    // past 24 option bits, or below 0, has no digits to show
                    const std::size_t sign = !CodingText.empty() && CodingText[0] == '-' ? 1 : 0;
                    if (CodingText.size() == sign || CodingText.find_first_not_of("0123456789", sign) != std::string::npos)
                        throw ConversionError(CodingText);
                    StatusBar1->setPanelText(0, texts::ShortCodingOutOfRange);
                    return;
                }
                const std::string bits = Int24ToBin(shortCoding.shortValue());
                for (int i = 0; i < 24; ++i) E_Byte[i]->setText(bits.substr(static_cast<std::size_t>(i), 1));
                for (int bit = 0; bit < 24; ++bit) {
                    if (bits[static_cast<std::size_t>(23 - bit)] != '1') continue;
                    int slot = 0;
                    if (bit != 0)
                        while (slot < 30 && ShortBitFlags[static_cast<std::size_t>(slot)]) ++slot;
                    ShortBitFlags[static_cast<std::size_t>(slot)] = true;
                    ShowShortCodeBitLabel(static_cast<std::uint8_t>(slot), "+" + std::to_string(1u << bit));
                }
                shortBitTextsCurrent_ = shortCoding.shortValue() != 0;
            } else {
                BitLabelOff();
                ComboBoxOff(lists::All);
                Label35->setText(texts::SelectedBytePrefix + std::to_string(SelectedByte - 1));
            }
        } else {
            const ByteLabelRecord& record = SelectedRecord();
            BitLabelOn(bitrows::ShowAll);
            // digits that are no byte pair: a short coding too long to be one
            // is said as the user wrote it, not by the two characters in hand
            ByteWindow window;
            try {
                window = ReadByteWindow(CodingText, SelectedByte, record);
            } catch (const ConversionError&) {
                if (IsOverlongShortCoding(Edit2->text()))
                    throw std::runtime_error(texts::ShortCodingTooLong(TextForMessage(Edit2->text())));
                throw;
            }
            const std::string& selectedBits = window.bits;
            const int fieldWidth = window.fieldWidth;
            MultiByteField = window.multiByte;
            if (window.read) SelectedHex = "$" + window.hex;
            if (!window.multiByte && SelectedByte > 6) StatusBar1->setPanelText(0, " ");
            // no view of its digits: marked so, unlike a refresh that failed
            Shown = {window.read && window.whole, window.start, window.digits, window.cutFrom, SelectedByte};
            if (!window.read) Shown = {};
            Shown.byte = SelectedByte;
            Edit3->setText(selectedBits);
            Recorded.binary = selectedBits;

            // Every box is set by the refresh, not the user: its click handler
            // must write nothing (a box still showing the byte selected before
            // would otherwise mix its bit into this one).
            if (!(BitEntryMode && fieldWidth >= 8)) {
                SettingBitBoxes = true;
                std::size_t p = 0;
                for (int k = 7; k >= 0; --k, ++p) {
                    const bool one = p < selectedBits.size() && selectedBits[p] == '1';
                    if (!record.Text[static_cast<std::size_t>(k)].empty()) {
                        if (one) {
                            SettingBitBoxes = true;
                            CB[k]->setChecked(true);
                            BitCaption[k]->setFontColor(colors::Blue);
                        } else {
                            CB[k]->setChecked(false);
                        }
                    } else {
                        CB[k]->setChecked(one);
                    }
                }
                // the boxes are set: the next click is the user's
                SettingBitBoxes = false;
            }

            Recorded.span = window.span;
            Label35->setText(byteRange(Recorded.span));
            FieldView();

            if (LabelFileFound) BitLabelOn(bitrows::HideAll);
            for (int b = 0; b < 8; ++b) {
                const std::string& text = record.Text[static_cast<std::size_t>(b)];
                if (text.empty()) continue;
                BitLabelOn(static_cast<std::uint8_t>(b));
                RecordBitText(b, FieldRecord::BitText::Label, text.substr(std::min<std::size_t>(2, text.size())));
                if (b == 0) Bit0TextShown = true;
            }
            const std::string& note = record.Text[kByteNoteSlot];
            if (!note.empty()) {
                Label11->setFontColor(colors::OverrideRed);
                RecordBitText(0, FieldRecord::BitText::Note, note.substr(std::min<std::size_t>(2, note.size())));
                Edit3->setVisible(false);
            }
            if (SelectedByte >= 1 && SelectedByte <= 40) {
                E_Byte[SelectedByte - 1]->setFontColor(colors::Yellow);
                if (OverrideBitShown) E_Byte[SelectedByte - 1]->setReadOnly(true);
            }
            // the boxes and colours as the refresh leaves them; a refresh
            // nested in this one has ended before
            Recorded.byte = SelectedByte;
            for (std::size_t b = 0; b < 8; ++b) {
                Recorded.bits[b].box = CB[b]->visible();
                Recorded.bits[b].set = CB[b]->checked();
                Recorded.bits[b].color = BitCaption[b]->fontColor();
            }
            Recorded.hex = MultiByteField && !Edit3->text().empty() && SelectedHex.size() > 1
                               ? SelectedHex.substr(1)
                               : E_Byte[static_cast<std::size_t>(std::clamp<int>(SelectedByte, 1, 40) - 1)]->text();
        }
        ShortBitFlags.fill(false);
    }

    if (!InitialCoding.empty() && !SameCoding(Edit2->text(), InitialCoding)) {
        StatusBar1->setPanelText(0, texts::CodingChanged);
        Backtostandard1->setVisible(true);
    }
}

}  // namespace zelmor
