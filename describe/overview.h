#pragma once
// The whole coding at a glance: one row per byte with its bits, fields and
// notes beneath, each with its label text, current and received value and a
// changed mark; a search over the texts its table of fields names. Built
// from the interpretation of the coding (describe/description.h); the edits
// made from the overview live with the window (form/overview_edits.h).
#include "describe/companion_view.h"
#include "core/coding.h"
#include "core/label_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelmor::overview {

enum class RowKind {
    Byte,      // one byte of a long coding
    Note,      // the byte's own note
    Bit,       // a labelled bit (or an override bit)
    Field,     // an option field: its options are the rows that follow
    Option,    // one option of a field
    Number,    // a numeric field
    ShortBit,  // one option of a short coding
};

struct Row {
    RowKind kind = RowKind::Byte;
    int byte = 0;       // counted from 0; 0 for a short coding
    int bit = -1;       // Bit: 0..7, ShortBit: 0..23
    int field = 0;      // Field, Option: 1..3, the window's ComboBox1..3
    int option = -1;    // Option: its place in the field's list
    int parent = -1;    // the row this one belongs to, -1 for a byte or short bit
    std::string bits;   // a field's bits, "4-7"
    int low = -1, high = -1;  // the same bits as numbers; -1: none named
    // Byte rows: the byte's value now and as received
    std::uint8_t value = 0;
    std::uint8_t receivedValue = 0;
    bool hasReceivedValue = false;
    std::string label;  // label text, UTF-8
    std::string current;
    std::string received;  // empty when no coding was received
    bool changed = false;
    bool checkable = false;  // Bit, Option and ShortBit rows are checks
    bool checked = false;
    bool receivedChecked = false;
    bool override = false;  // an override bit or note
    bool hasLabel() const { return !label.empty(); }
};

struct Overview {
    // Why the coding box holds no coding to describe; empty when it holds one.
    std::string noCoding;
    bool isShort = false;
    bool hasReceived = false;
    std::string coding;
    std::string received;
    std::vector<Row> rows;
};

// One byte of the map: its bits now and as received, which bits carry a
// label, which are part of a field (spans, lowest bit first) and which are
// overrides.
struct MapByte {
    int byte = 0;
    std::uint8_t value = 0;
    std::uint8_t received = 0;
    bool hasReceived = false;
    bool beyondReceived = false;  // the received coding is shorter
    std::uint8_t labelled = 0;
    std::uint8_t overrides = 0;
    std::vector<std::pair<int, int>> fields;
    std::uint8_t changedBits() const {
        return hasReceived && !beyondReceived ? static_cast<std::uint8_t>(value ^ received) : 0;
    }
};

// The text views show instead of an overview while the box holds no coding.
std::string noCodingText(const std::string& why);

// The rows of a long coding, compared with the received coding when given.
Overview build(const CodingDescription& current, const CodingDescription* received);
// The rows of one byte appended: its byte row, then its bits, note, fields and
// numbers, read against the overview's coding and received coding.
void appendByte(Overview& overview, const ByteDescription& byte, const ByteDescription* received);
// The rows of a short coding: every entry of the list, and every set bit
// the list does not name.
Overview buildShort(const Coding& coding, const Coding* received, const ShortLabelTable* list);

// The map of a long coding (a short coding: its 24 bits as three bytes,
// bit 23 first).
std::vector<MapByte> map(const Overview& overview);

// What the search reads of a row: one text of the rows it applies to.
struct SearchField {
    const char* name;    // as the search box names it: "label"
    const char* plural;  // "labels"
    bool (*applies)(RowKind kind);
    std::string (*text)(const Row& row);
};
const std::vector<SearchField>& SearchFields();
// The fields as the search box names them: "labels and options" (plural),
// "label or option".
std::string searchedFields(bool plural);

// What a search shows: the rows whose fields' texts hold every word of the
// query (letter case aside), the rows they belong to, and for a byte or field
// that matched, everything beneath it. An empty query shows every row.
struct Filtered {
    std::vector<bool> shown;
    std::vector<bool> hit;  // matched by itself
    std::size_t hits = 0;
};
Filtered filter(const Overview& overview, const std::string& query);
// One line for a matched row: "byte 1 field bits 4-7: 20 "Region Asia" (chosen now: 00 ...)".
std::string describeRow(const Overview& overview, std::size_t row);

// The changes from the received coding, one line each, as --diff prints
// them; empty when nothing differs.
std::string changesText(const CodingDescription& received, const CodingDescription& current);

}  // namespace zelmor::overview
