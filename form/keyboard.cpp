#include "form/form_model.h"
#include "core/texts.h"
#include "core/binary.h"

namespace zelmor {

void TFormZelmor::FormKeyDown(int key, bool ctrl, bool shift) {
    if (ctrl) {
        if (key == keys::Up) fontsizeUp();
        if (key == keys::Down) fontsizeDown();
        // whichever control has the focus: a box's own undo would know only its own text
        if (key == keys::Z && !shift) Undo1Click();
        if ((key == keys::Z && shift) || key == keys::Y) Redo1Click();
        return;
    }
    auto selectBox = [this] {
        const int n = SelectedByte;
        if (n < 1 || n > 40) return;
        E_Byte[n - 1]->setFocus();
        E_ByteClick(n - 1);
    };
    switch (key) {
        case keys::Enter:
            if (Edit1->focused()) {
                Edit1Exit();
            } else if (Edit6->focused()) {
                Edit6Exit();
            } else if (Edit3->focused()) {
                Edit3Exit();
            } else {
                std::string s;
                if (SelectedByte >= 1 && SelectedByte <= 40 && !E_Byte[SelectedByte - 1]->text().empty())
                    s = ByteToBin(static_cast<std::uint64_t>(HexToValue(E_Byte[SelectedByte - 1]->text())));
                if (!s.empty() && s != Edit3->text()) Edit3->setText(s);
                Edit3Exit();
            }
            break;
        case keys::Escape:
            if (RichEditShown) {
                RichEdit1->setVisible(false);
                RichEditShown = false;
            } else {
                Exit1Click();
            }
            break;
        case keys::PageUp:
            E_Byte28Exit();
            if (SelectedByte > 1) --SelectedByte;
            selectBox();
            break;
        case keys::PageDown:
            E_Byte28Exit();
            // the byte boxes end at 40, however long the coding
            if (SelectedByte < ByteCount && SelectedByte < 40) ++SelectedByte;
            selectBox();
            break;
        case keys::Up:
            moveFocus(false);
            break;
        case keys::Down:
            moveFocus(true);
            break;
        case keys::Insert: {
            std::string lines;
            if (!ShortCodingMode && ByteCount > 0) {
                for (int i = 1; i <= ByteCount; ++i) {
                    if (i > 1) lines += "\r\n";
                    lines += ByteToBin(static_cast<std::uint64_t>(HexToValue(CodingWindow(CodingText, i, 2))));
                }
            }
            platform_.setClipboard(lines);
            if (!lines.empty()) StatusBar1->setPanelText(0, texts::CodingCopiedAsBinary);
            break;
        }
        case keys::F1:
            Help1Click();
            break;
        default:
            break;
    }
}

}  // namespace zelmor
