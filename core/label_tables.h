#pragma once
// In-memory label tables filled from a label file.
#include <array>
#include <cstdint>
#include <string>

namespace zelmor {

// One field line of a byte. -1 means not set.
struct FieldEntry {
    std::int8_t Field1Low = -1;
    std::int8_t Field1High = -1;
    std::int8_t Field2Low = -1;
    std::int8_t Field2High = -1;
    std::int8_t Value = -1;
    std::int8_t Field3Low = -1;
    std::int8_t Field3High = -1;
    std::int8_t OverrideBit = -1;
};

constexpr int kByteRecords = 41;    // bytes 0..40
constexpr int kSlots = 61;          // slots 0..60
constexpr int kFirstFieldSlot = 8;  // field entries use slots 8..60
constexpr int kByteNoteSlot = 30;   // the byte's own note ("X," line)
// A numeric entry in slot 8 is the first numeric view, one in slot 10 the
// second; the names of those in slots 9 and 11..15 go beside bit rows 1 and
// 3..7 (slot s beside row s - 8).
constexpr int kFirstNumberSlot = 8;
constexpr int kSecondNumberSlot = 10;
constexpr int kFirstRowNameSlot = 11;
constexpr int kLastRowNameSlot = 15;
// Lists 2 and 3 are placed beside the row of the first of slots 8..40 that
// has their field; with none, slot 41 is looked at.
constexpr int kLastListPlacementSlot = 40;
constexpr int kNoListPlacementSlot = 41;
constexpr int kShortLabelCount = 25;  // index 0 unused, 1..24 by weight

struct ByteLabelRecord {
    std::array<std::string, kSlots> Text;
    std::array<FieldEntry, kSlots> Entry;
};

// Default-initialise one (it starts empty), never with "{}": Debian's clang 14,
// which make fuzz builds with, crashes on "{}" of these nested arrays of strings.
using ByteLabelTable = std::array<ByteLabelRecord, kByteRecords>;
using ShortLabelTable = std::array<std::string, kShortLabelCount>;

void ClearByteLabels(ByteLabelTable& table);

}  // namespace zelmor
