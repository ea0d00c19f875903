/*
 * Empties a label table in place, ready for reading.
 */
#include "core/label_tables.h"

namespace zelmor {

void ClearByteLabels(ByteLabelTable& table) {
    for (auto& record : table) {
        for (auto& text : record.Text) text.clear();
        // Back to -1, because 0 is a real bit number.
        record.Entry.fill(FieldEntry{});
    }
}

}  // namespace zelmor
