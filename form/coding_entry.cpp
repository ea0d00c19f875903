#include "core/coding.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/text.h"

#include <algorithm>
#include <exception>

namespace zelmor {

void FormModel::EditZelmorChange() {
    // however the change ends, the box says whether it holds a coding
    // (a failure says it in its own message box)
    struct MarkWhenDone {
        FormModel& f;
        int failing = std::uncaught_exceptions();
        ~MarkWhenDone() {
            if (std::uncaught_exceptions() == failing) f.MarkCodingBox();
        }
    } markWhenDone{*this};

    // A coding copied from a mail or a text file brings blanks and a line
    // end: they are no part of it. Any other character no coding has is
    // refused, and the box gets back what it held.
    const std::string entered = Edit2->text();
    const std::string trimmed = TrimBlanks(entered);
    if (trimmed != entered) {
        Edit2->setText(trimmed);  // entered again, without them
        return;
    }
    if (!CodingCharactersOnly(entered)) {
        // thrown, so that typing says it in the status bar and a paste in a box
        Edit2->setText(acceptedCoding_);
        throw std::runtime_error("'" + TextForMessage(entered) + texts::NoCodingCharacters);
    }
    acceptedCoding_ = entered;

    // a complaint about the coding before this one no longer holds
    const std::string& status = StatusBar1->panelText(0);
    if (status == texts::InvalidShortCoding || status == texts::ShortCodingOutOfRange || status == texts::EmptyCoding)
        StatusBar1->setPanelText(0, "");
    E_Byte[0]->setText("");
    CodingText = Edit2->text();
    auto L = [this] { return CodingText.size(); };

    if (L() > layout::LongestNarrowCoding) {
        setClientWidth(layout::WideClientWidth);
        Plus30Mode = true;
        Plus30Aktiv();
    } else if (clientWidth() == layout::WideClientWidth) {
        setClientWidth(layout::NarrowClientWidth);
        Plus30IkkeAktiv();
    }

    if (L() == 0) {
        StatusBar1->setPanelText(0, texts::EmptyCoding);
        StatusBar1->setPanelText(1, "");
        CodingText.assign(1, '1');  // the same as = "1", which g++ 12 -O2 warns about wrongly
        return;
    }
    ByteCount = static_cast<std::uint8_t>(L() / 2);

    auto invalidShortCoding = [this] {
        StatusBar1->setPanelText(0, texts::InvalidShortCoding);
        StatusBar1->setPanelText(1, "");
    };
    if (HostMode) {
        // The host's module has one kind of coding and keeps it: a short
        // module's texts are short codings (a byte-pair prefix typed on the
        // way included), a long module's are byte pairs whatever their length.
        if (L() == 7 && HasHexLetters(CodingText) && L() != HostCoding.size() &&
            ShorthandOf(CodingText) == Shorthand::Decimal) {
            // six hexadecimal digits always fit a short coding
            CodingText = DecimalOfHexDigits(CodingText.substr(0, 6)).value_or(std::string());
            Edit2->setText(CodingText);
            return;
        }
        if (ModuleKind() == CodingKind::Short) {
            if (HasHexLetters(CodingText)) return invalidShortCoding();
            CodingText = Coding::Read(CodingText, CodingKind::Short).digits();
            ShortCode();
        } else {
            LongCode();
        }
    } else if (L() >= kShortestLongOnlyText) {
        LongCode();
    } else {
        const Shorthand shorthand = ShorthandOf(CodingText);
        if (shorthand != Shorthand::None) CodingText.pop_back();
        if (shorthand == Shorthand::Plus) {
            ShortCode();
            ByteCount = 24;
        } else if (shorthand != Shorthand::None) {
            const char letter = shorthand == Shorthand::Decimal ? 'd' : 'h';
            if (CodingText.empty())
                throw std::runtime_error(texts::ShorthandWithoutDigits(TextForMessage(Edit2->text()), letter));
            if (shorthand == Shorthand::Decimal) {
                const std::optional<std::string> decimal = DecimalOfHexDigits(CodingText);
                if (!decimal) {
                    // a number the short coding cannot hold is no conversion
                    StatusBar1->setPanelText(0, texts::InvalidShortCoding);
                    platform_.showError(TextForMessage(Edit2->text()) + texts::ConversionTooLarge);
                    CodingText = Edit2->text();
                    return;
                }
                CodingText = DecimalShorthandForm(*decimal, L());
                Edit2->setText(CodingText);
                ShortCode();
            } else {
                CodingText = HexOfDecimalDigits(CodingText);
                LongCode();
                Edit2->setText(CodingText);
            }
        }

        if (const std::optional<CodingKind> kind = KindByLength(L()); kind == CodingKind::Short) {
            if (HasHexLetters(CodingText)) return invalidShortCoding();
            ShortCode();
            ByteCount = 24;
        } else if (kind == CodingKind::Long && L() < kShortestLongOnlyText) {
            LongCode();
        }
        if (L() > 2 && CodingText[0] == '+') {
            CodingText = Coding::Read(CodingText, CodingKind::Short).digits();
            ShortCode();
        }
    }

    // the byte count follows the coding as it is shown
    ByteCount = ShortCodingMode ? 24 : static_cast<std::uint8_t>(std::min<std::size_t>(L() / 2, 255));

    if (!Edit1->focused())
        for (EditBox* box : E_Byte) box->setText("");

    // The byte boxes, the byte count and the plain bit view come before the
    // refresh, so that the refresh has the last word on the selected byte:
    // its fields, wide-field caption and labelled bits are what stays shown.
    if (!ShortCodingMode) {
        const Coding shown = Coding::ReadLong(CodingText);
        for (int i = 0; i <= ByteCount && i <= 39; ++i) E_Byte[i]->setText(shown.byteDigits(i));
        Label35->setText(texts::SelectedBytePrefix + std::to_string(SelectedByte == 0 ? 0 : SelectedByte - 1));
        for (std::uint8_t b = 0; b < 8; ++b) BitLabelOn(b);
    }
    ShowCodingSize();

    EditChange();

    // Large system fonts: shrink the coding views until they match the window's.
    if (fontSize() != Edit2->fontSize()) {
        FontsReduced = true;
        RichEdit1->setFontSize(5);
        for (Label* label : BitCaption) label->setHeight(17);
        for (EditBox* box : {Edit2, Edit3}) box->setFontSize(box->fontSize() - 2);
        for (EditBox* box : E_Byte) box->setFontSize(box->fontSize() - 2);
        for (Label* label : BitCaption) label->setFontSize(label->fontSize() - 1);
        for (Control* c : std::initializer_list<Control*>{Label30, Label35, Label38, ComboBox1, ComboBox2, ComboBox3,
                                                          _resolutionbyte1, _resolutionbyte2})
            c->setFontSize(c->fontSize() - 1);
    }
}

void FormModel::MarkCodingBox() {
    // a typing failure has marked the box already, with its own message
    if (markedBox_ == Edit2) return;
    const Coding now = CodingNow();
    const bool noCoding = !Edit2->text().empty() && !now.valid();
    Edit2->setFontColor(noCoding ? colors::OverrideRed : colors::WindowText);
    const std::string& status = StatusBar1->panelText(0);
    if (noCoding) {
        // the short coding's own complaints say it already
        if (status != texts::InvalidShortCoding && status != texts::ShortCodingOutOfRange)
            StatusBar1->setPanelText(0, texts::NoCodingBecause(now.refusal()));
    } else if (status.starts_with(texts::NoCodingPrefix)) {
        StatusBar1->setPanelText(0, SameCoding(Edit2->text(), InitialCoding) || InitialCoding.empty()
                                        ? std::string()
                                        : std::string(texts::CodingChanged));
    }
}

void FormModel::ShortCode() {
    setCaption(VersionPrefix + texts::ShortCodingCaption);
    ShortCodingMode = true;
    if (shortListByHand_) ShortLabelsLoaded = true;
    for (Label* label : RowCaption) label->setVisible(false);
    for (Label* label : BitCaption) label->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Label19, Label22, Label26}) c->setVisible(false);
    for (int i = 24; i < 40; ++i) E_Byte[i]->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Edit1, Edit3, Edit5, Edit6, Edit7, Label35}) c->setVisible(false);
    for (CheckBox* box : CB) box->setVisible(false);
    Label20->setVisible(true);
    Label20->setText(texts::Label20Caption);
    Label21->setVisible(true);
    Label21->setText(texts::Label21Caption);
    for (Label* line : L_SCode) line->setVisible(false);
    Copy1->setVisible(true);
}

void FormModel::LongCode() {
    ShortCodingMode = false;
    ShortLabelsLoaded = false;
    Edit3->setVisible(true);
    for (Label* label : BitCaption) label->setVisible(true);
    Label19->setVisible(true);
    Label22->setVisible(true);
    for (int i = 24; i < 30; ++i) E_Byte[i]->setVisible(true);
    Label35->setVisible(true);
    Label20->setVisible(false);
    Label21->setVisible(false);
    for (Label* line : L_SCode) line->setVisible(false);
}

void FormModel::Plus30Aktiv() {
    for (int i = 30; i < 40; ++i) E_Byte[i]->setVisible(true);
}

void FormModel::Plus30IkkeAktiv() {
    Plus30Mode = false;
    for (int i = 30; i < 40; ++i) E_Byte[i]->setVisible(false);
}

}  // namespace zelmor
