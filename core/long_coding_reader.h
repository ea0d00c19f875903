#pragma once
// Reads the "LC," section of a label file into the byte label table.
#include <stdexcept>
#include <string>

#include "core/label_tables.h"
#include "core/line_source.h"

namespace zelmor {

// Start-up drops the file's first line and reads only up to "LC,"; by hand
// reads the first line too, stops at "SC," as well, and is more forgiving
// about comments, numeric blocks and short lines in override blocks.
enum class ReaderVariant { Startup, ByHand };

// A number in the section that does not convert. what() is the conversion's
// own message; lineInHand is what the reader still held of the line, which
// the start-up caller shows after " Line: ".
class LabelReadError : public std::runtime_error {
  public:
    LabelReadError(const std::string& message, std::string lineInHand, int lineNumber);

    std::string lineInHand;
    int lineNumber;
};

enum class ReaderEvent {
    BitLine,     // stored in slots 0 to 7
    ByteLine,    // stored in slot 30
    FieldLine,   // option, numeric or override entry stored
    PassedOver,  // read and looked at, nothing stored
    Comment,
    SectionEnd,
};

// For tools that want to see what the reader made of each line.
class ReaderTrace {
  public:
    virtual ~ReaderTrace() = default;
    virtual void lineSeen(int lineNumber, ReaderEvent event) = 0;
    // Called before lineSeen of a BitLine, ByteLine or FieldLine with the one
    // slot that line wrote, so a tool need not compare whole tables per line.
    virtual void slotStored(int /*byte*/, int /*slot*/) {}
};

// The file is at its start and the table was cleared by the caller. Whatever
// was stored before a LabelReadError stays in the table. Texts are kept to
// kMaxLabelTextBytes; textsShortened, when given, is set if one was longer.
void ReadLongCodingSection(LineSource& file, ByteLabelTable& table, ReaderVariant variant, ReaderTrace* trace = nullptr,
                           bool* textsShortened = nullptr);

}  // namespace zelmor
