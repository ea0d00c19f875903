/*
 * Stores the window's own properties and notifies, with a null control, only when assignChanged
 * reports a change; a counted caption also remembers its subject so it can be rebuilt.
 */
#include "form/window.h"

#include "core/texts.h"

#include <algorithm>

namespace zelmor {

void TFormZelmor::setCaption(const std::string& c) {
    // With no subject kept, ShowCodingSize leaves this plain caption alone.
    captionSubject_.clear();
    if (assignChanged(caption_, c)) notify(nullptr, Prop::Caption);
}

void TFormZelmor::setCountedCaption(const std::string& subject) {
    // Two digits make a byte and an odd last digit is not counted: 5 digits give 2.
    const std::string c = VersionPrefix + subject + " | " + texts::ByteCountText(CodingText.size() / 2);
    captionSubject_ = subject;
    if (assignChanged(caption_, c)) notify(nullptr, Prop::Caption);
}

void TFormZelmor::ShowCodingSize() {
    if (ShortCodingMode) {
        StatusBar1->setPanelText(1, texts::ShortCodingSize);
        return;
    }
    StatusBar1->setPanelText(1, texts::ByteCountText(CodingText.size() / 2));
    if (!captionSubject_.empty()) setCountedCaption(captionSubject_);
}

void TFormZelmor::setClientWidth(int w) {
    if (assignChanged(clientWidth_, w)) notify(nullptr, Prop::ClientWidth);
}

void TFormZelmor::setLeft(int v) {
    if (assignChanged(left_, v)) notify(nullptr, Prop::Left);
}

void TFormZelmor::setTop(int v) {
    if (assignChanged(top_, v)) notify(nullptr, Prop::Top);
}

void TFormZelmor::setFontSize(int v) {
    // Clamped before the comparison, so asking for 0 at size 1 notifies nobody.
    if (assignChanged(fontSize_, std::max(v, 1))) notify(nullptr, Prop::FontSize);
}

}  // namespace zelmor
