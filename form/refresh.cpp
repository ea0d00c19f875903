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

std::shared_ptr<const ShownByte> TFormZelmor::NoByteShown() {
    static const std::shared_ptr<const ShownByte> none = std::make_shared<const ShownByte>();
    return none;
}

std::shared_ptr<const ShownByte> TFormZelmor::ShowSelectedByte() {
    InterpretationKey key{CodingText, SelectedByte, LabelTablesRead, LabelFileFound};
    if (key != interpretationKey_ || !interpretation_) {
        // a reading that fails leaves none behind
        interpretationKey_ = {};
        interpretation_.reset();
        interpretation_ = std::make_shared<const ShownByte>(
            ShowByte(CodingText, SelectedByte, SelectedRecord(), LabelFileFound));
        interpretationKey_ = std::move(key);
    }
    return interpretation_;
}

const ShownByte* TFormZelmor::KeptReading(const std::string& codingText, int byte) const {
    const InterpretationKey& k = interpretationKey_;
    // the key is set only once a reading succeeded
    const bool kept = k.byte == byte + 1 && k.byte >= 1 && k.tables == LabelTablesRead &&
                      k.labelFileFound == LabelFileFound && k.coding == codingText;
    return kept && interpretation_ ? interpretation_.get() : nullptr;
}

void FormModel::EditChange() {
    if (StartupGuard) return;
    if (RefreshCount < 2) ++RefreshCount;
    if (RefreshCount == 1) return;
    // taken however the refresh ends, a failure included: that is what shows
    struct RememberViews {
        FormModel& f;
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
        Shown = {};
        Recorded = NoByteShown();
        RecordedBox.clear();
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
            BitLabelOn(bitrows::ShowAll);
            // digits that are no byte pair: a short coding too long to be one
            // is said as the user wrote it, not by the two characters in hand
            std::shared_ptr<const ShownByte> read;
            try {
                read = ShowSelectedByte();
            } catch (const ConversionError&) {
                if (IsOverlongShortCoding(Edit2->text()))
                    throw std::runtime_error(texts::ShortCodingTooLong(TextForMessage(Edit2->text())));
                throw;
            }
            // a refresh nested in this one may read another coding: this one
            // shows what it read
            const ShownByte& shown = *read;
            const ByteWindow& window = shown.window;
            MultiByteField = window.multiByte;
            if (window.read) SelectedHex = "$" + window.hex;
            if (!window.multiByte && SelectedByte > 6) StatusBar1->setPanelText(0, " ");
            // no view of its digits: marked so, unlike a refresh that failed
            Shown = {window.read && window.whole, window.start, window.digits, window.cutFrom, SelectedByte};
            if (!window.read) Shown = {};
            Shown.byte = SelectedByte;
            Edit3->setText(window.bits);

            // Every box is set by the refresh, not the user: its click handler
            // must write nothing (a box still showing the byte selected before
            // would otherwise mix its bit into this one).
            if (!(BitEntryMode && window.fieldWidth >= 8)) {
                SettingBitBoxes = true;
                for (int k = 7; k >= 0; --k) {
                    const ShownByte::Bit& bit = shown.bits[static_cast<std::size_t>(k)];
                    if (bit.labelled && bit.set) {
                        SettingBitBoxes = true;
                        CB[k]->setChecked(true);
                        BitCaption[k]->setFontColor(colors::Blue);
                    } else {
                        CB[k]->setChecked(bit.set);
                    }
                }
                // the boxes are set: the next click is the user's
                SettingBitBoxes = false;
            }

            Label35->setText(byteRange(window.span));
            FieldView();

            if (LabelFileFound) BitLabelOn(bitrows::HideAll);
            for (int b = 0; b < 8; ++b) {
                const ShownByte::Bit& bit = shown.bits[static_cast<std::size_t>(b)];
                if (!bit.labelled) continue;
                BitLabelOn(static_cast<std::uint8_t>(b));
                BitCaption[b]->setText(bit.text);
                if (b == 0) Bit0TextShown = true;
            }
            if (shown.note) {
                Label11->setFontColor(colors::OverrideRed);
                Label11->setText(shown.bits[0].text);
                Edit3->setVisible(false);
            }
            if (SelectedByte >= 1 && SelectedByte <= 40) {
                E_Byte[SelectedByte - 1]->setFontColor(colors::Yellow);
                if (OverrideBitShown) E_Byte[SelectedByte - 1]->setReadOnly(true);
            }
            // what this refresh showed; one nested in it has ended before
            Recorded = ShowSelectedByte();
            RecordedBox = MultiByteField && !Edit3->text().empty() && SelectedHex.size() > 1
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
