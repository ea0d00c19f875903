#include "core/coding.h"
#include "core/file_io.h"
#include "core/text.h"
#include "core/texts.h"
#include "form/form_model.h"
#include "core/settings.h"

#include <cstdio>

namespace zelmor {

void FormModel::Button1Click() {
    // the host gets a coding it can take, or nothing at all
    const Coding coding = CodingNow();
    const std::string& why = coding.refusal();
    if (!coding.valid()) throw std::runtime_error(texts::NotReturned(TextForMessage(Edit2->text()), why));
    // selected, so the user sees what went to the clipboard
    Edit2->selectAll();
    // in one letter case, as the byte boxes show it
    const std::string text = UpperAscii(coding.text());
    platform_.setClipboard(text);
    HostCoding = text;
    // the host reads three lines: the coding and the module's identification,
    // whose CR or LF would make more lines of it (the coding has none)
    const std::string id1 = OneLine(HostArg2), id2 = OneLine(HostArg3);
    // the file is the host's by name: a link there is replaced, never written through
    const bool linkReplaced = WriteFileAtomic(platform_.programDir() / "from-rpk.txt",
                                              HostCoding + "\r\n" + id1 + "\r\n" + id2 + "\r\n", AtLink::Replace);
    if (ShortCodingMode) platform_.setClipboard(ShortCodingClipboardText());
    std::string said = texts::CodingReturned;
    if (id1 != HostArg2 || id2 != HostArg3) said += std::string("; ") + texts::IdentificationControls;
    if (linkReplaced) said += std::string("; ") + texts::ExchangeLinkReplaced;
    StatusBar1->setPanelText(0, said);
    // only once the host has the coding; a history that fails says so and no more
    RecordReturn();
}

Coding TFormZelmor::CodingNow() const {
    return Coding::Read(Edit2->text(), ShortCodingMode ? CodingKind::Short : CodingKind::Long);
}

Coding TFormZelmor::Received() const {
    return Coding::Read(InitialCoding, ModuleKind());
}

// The number itself, not the box's text without its last character: that
// is the typed "+" only when there is one ("12345" would lose its 5), and
// labels only of bits the coding has set.
std::string TFormZelmor::ShortCodingClipboardText() const {
    return UpperAscii(CodingText) + "\r\n" + (shortBitTextsCurrent_ ? ShortBitTexts : std::string());
}

bool FormModel::FormClose() {
    Settings settings(platform_.programDir() / "Zelmor.ini");
    // a second window (tagged X or Y) must not move the first one's place
    if (WindowTag != "X" && WindowTag != "Y") {
        settings.writeInteger("Software", "Screen-x", left());
        settings.writeInteger("Software", "Screen-y", top());
        settings.writeString("Software", "Last-dir", LastDir);
        OemDir = settings.readString("Software", "OEM-dir", "N/A");
        if (OemDir == "N/A") settings.writeString("Software", "OEM-dir", "");
        try {
            settings.save();
        } catch (const std::exception& e) {
            // settings that cannot be written are not worth stopping the close
            // for; the window is going, so the reason goes to the error stream
            std::fprintf(stderr, "zelmor: %s; the settings are not saved\n", TextForMessage(e.what(), 1000).c_str());
        }
    }
    // letter case alone is no change to return
    if (InitialCoding.empty() || SameCoding(Edit2->text(), InitialCoding)) return true;
    const Coding coding = CodingNow();
    const std::string& why = coding.refusal();
    if (coding.valid()) {
        try {
            Button1Click();
        } catch (const std::runtime_error& e) {
            // the folder takes no file (read-only, full): asked as for a
            // coding the host cannot take, else every close would fail alike
            if (closingForHost_) throw;
            return !platform_.askGoBack(texts::CannotReturnThere(TextForMessage(Edit2->text()), e.what()));
        }
        return true;
    }
    // never a coding the host cannot take; the host's stop file closes
    // without returning, as nobody is there to correct it
    if (closingForHost_) return true;
    return !platform_.askGoBack(texts::CloseWithoutReturning(TextForMessage(Edit2->text()), why));
}

}  // namespace zelmor
