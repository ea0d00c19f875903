#include "core/file_io.h"
#include "form/form_model.h"
#include "core/settings.h"

namespace zelmor {

void TFormZelmor::Button1Click() {
    // selected, so the user sees what went to the clipboard
    Edit2->selectAll();
    platform_.setClipboard(Edit2->text());
    HostCoding = Edit2->text();
    // the host reads three lines: the coding and the module's identification
    WriteFileAtomic(platform_.programDir() / "from-rpk.txt",
                    HostCoding + "\r\n" + HostArg2 + "\r\n" + HostArg3 + "\r\n");
    if (ShortCodingMode) platform_.setClipboard(ShortCodingClipboardText());
}

// The number itself, not the box's text without its last character: that
// is the typed "+" only when there is one ("12345" would lose its 5), and
// labels only of bits the coding has set.
std::string TFormZelmor::ShortCodingClipboardText() const {
    return CodingText + "\r\n" + (shortBitTextsCurrent_ ? ShortBitTexts : std::string());
}

void TFormZelmor::FormClose() {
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
        } catch (const std::exception&) {
            // settings that cannot be written are not worth stopping the close for
        }
    }
    if (!InitialCoding.empty() && Edit2->text() != InitialCoding) Button1Click();
}

}  // namespace zelmor
