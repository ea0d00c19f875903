/*
 * Acts on the form's key presses: a press is looked up as a command and run on the form, and the
 * other handlers confirm an edit, leave help or the window, copy the coding in binary and step
 * through the byte boxes. They share SelectedByte, which counts from 1, while E_Byte is indexed
 * from 0.
 */
#include "form/commands.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"
#include "core/coding.h"

namespace zelmor {

// Only Ctrl among the modifiers matters, unless a key of the table says so
// (Ctrl+Shift+Z). The key also reaches the focused control afterwards.
void FormModel::FormKeyDown(int key, bool ctrl, bool shift) {
    if (const Command* command = CommandForKey(key, ctrl, shift)) command->run(*this);
}

void FormModel::EnterKey() {
    if (Edit1->focused()) {
        Edit1Exit();
    } else if (Edit6->focused()) {
        Edit6Exit();
    } else if (Edit3->focused()) {
        Edit3Exit();
    } else {
        std::string s;
        // An empty byte box, or a selection outside 1 to 40, leaves s empty, and Edit3 is then
        // taken as it stands.
        if (SelectedByte >= 1 && SelectedByte <= 40 && !E_Byte[SelectedByte - 1]->text().empty())
            s = ByteToBin(static_cast<std::uint64_t>(HexToValue(E_Byte[SelectedByte - 1]->text())));
        if (!s.empty() && s != Edit3->text()) Edit3->setText(s);
        Edit3Exit();
    }
}

void FormModel::EscapeKey() {
    if (RichEditShown) {
        HideHelp();
    } else {
        Exit1Click();
    }
}

void FormModel::CopyCodingAsBinary() {
    std::string lines;
    // A short coding or a count of 0 leaves the text empty; the clipboard is still set to it, but
    // no success is reported.
    if (!ShortCodingMode && ByteCount > 0) {
        const Coding now = Coding::ReadLong(CodingText);
        for (int i = 1; i <= ByteCount; ++i) {
            if (i > 1) lines += "\r\n";
            lines += ByteToBin(static_cast<std::uint64_t>(HexToValue(now.byteDigits(i - 1))));
        }
    }
    platform_.setClipboard(lines);
    if (!lines.empty()) StatusBar1->setPanelText(0, texts::CodingCopiedAsBinary);
}

void FormModel::StepSelectedByte(int delta) {
    // Runs while SelectedByte still names the byte being left, so it must stay ahead of the step.
    E_Byte28Exit();
    if (delta < 0 && SelectedByte > 1) --SelectedByte;
    // the byte boxes end at 40, however long the coding
    if (delta > 0 && SelectedByte < ByteCount && SelectedByte < 40) ++SelectedByte;
    const int n = SelectedByte;
    if (n < 1 || n > 40) return;
    E_Byte[n - 1]->setFocus();
    E_ByteClick(n - 1);
}

}  // namespace zelmor
