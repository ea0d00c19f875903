#pragma once
// Reads the "+" list of a label file, which names the bits of a short coding.
#include <functional>
#include <string>

#include "core/label_tables.h"
#include "core/line_source.h"

namespace zelmor {

// A list looks like this, the header line being optional:
//   ;remark shown in the status bar
//   +1 Option of bit 0
//   +4096 Option of bit 12
// Each line goes to the index its weight gives; indexes the list does not name
// keep what they held. Returns false when a line without "+" stopped the
// reading (showStatus then gets noPlusText followed by the remark), true when
// the list was read to its end. A weight that does not convert throws
// ConversionError. Labels and the remark are kept to kMaxLabelTextBytes;
// textsShortened, when given, is set if one of them was longer.
bool ReadShortCodingList(LineSource& file, ShortLabelTable& labels,
                         const std::function<void(const std::string&)>& showStatus, const std::string& noPlusText,
                         bool* textsShortened = nullptr);

}  // namespace zelmor
