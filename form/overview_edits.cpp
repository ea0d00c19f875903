/*
 * Builds the overview of the form's coding and turns actions on its rows back into clicks, choices
 * and focus changes on the form. A live copy compares a key of the form's state with the last one,
 * then rebuilds either everything or just the bytes whose digits changed. A view calls update
 * first and then takeChanges, which hands over the altered rows and forgets them. Whole builds and
 * partial updates share the kept reading of the received coding, which is dropped when the labels
 * or that coding change.
 */
#include "form/overview_edits.h"
#include "form/window.h"

namespace zelmor {

// The set points into the form's own tables and copies none, so it must not outlive the form. The
// short list is null until one is loaded.
LabelSet LabelsOf(const TFormZelmor& form) {
    LabelSet labels;
    labels.bytes = &form.ByteLabels;
    labels.labelFileFound = form.LabelFileFound;
    labels.shortList = form.ShortLabelsLoaded ? &form.ShortLabels : nullptr;
    return labels;
}

}  // namespace zelmor

namespace zelmor::overview {

namespace {

// The received coding as a long coding to compare bytes with; none when it is
// no such coding (none received, or a short one).
std::optional<CodingDescription> receivedBytes(const TFormZelmor& form, const LabelSet& labels) {
    const Coding received = form.Received();
    if (!received.valid() || received.isShort()) return std::nullopt;
    return Interpret(received, labels);
}

}  // namespace

// Starts with nothing kept, so the received coding is interpreted anew on each call.
Overview ofWindow(const TFormZelmor& form) {
    ReceivedInterpretation received;
    return ofWindow(form, received);
}

Overview ofWindow(const TFormZelmor& form, ReceivedInterpretation& kept) {
    const Coding now = form.CodingNow();
    const LabelSet labels = LabelsOf(form);
    // Asked before validity, so a short coding goes to buildShort even when it is refused.
    if (now.isShort()) {
        const Coding received = form.Received();
        return buildShort(now, received.valid() ? &received : nullptr, labels.shortList);
    }
    if (!now.valid()) {
        Overview ov;
        ov.noCoding = now.refusal();
        ov.coding = now.text();
        return ov;
    }
    const CodingDescription current = Interpret(now, labels);
    if (!kept.read) {
        kept.bytes = receivedBytes(form, labels);
        // Set also when there is no long coding to compare with, so that this answer is kept too
        // and not worked out again.
        kept.read = true;
    }
    return build(current, kept.bytes ? &*kept.bytes : nullptr);
}

// Leaves the coding out on purpose: update compares it separately, since a change of digits alone
// may be met by rebuilding single bytes.
bool LiveOverview::Key::sameLabels(const Key& o) const {
    return received == o.received && labelFile == o.labelFile && isShort == o.isShort &&
           shortLoaded == o.shortLoaded && labelsFound == o.labelsFound && labelTables == o.labelTables;
}

bool LiveOverview::update(const TFormZelmor& form) {
    Key k;
    // the box's own text: a "+" or a text that is no coding shows differently
    k.coding = form.Edit2->text();
    k.received = form.InitialCoding;
    k.labelFile = form.LabelFileName;
    k.isShort = form.ShortCodingMode;
    k.shortLoaded = form.ShortLabelsLoaded;
    k.labelsFound = form.LabelFileFound;
    // The count tells apart two readings of a file with the same name, which the name alone would
    // not show.
    k.labelTables = form.LabelTablesRead;
    // Without built_, a form whose state equals the default key would count as unchanged and never
    // get its first build.
    const bool sameLabels = built_ && k.sameLabels(key_);
    if (sameLabels && k.coding == key_.coding) return false;
    if (!sameLabels) received_ = {};
    key_ = std::move(k);
    const Coding now = form.CodingNow();
    // updateBytes alters nothing when it returns false, so the whole build can follow it directly.
    if (!sameLabels || !updateBytes(form, now)) buildWhole(form);
    built_ = true;
    ++revision_;
    return true;
}

void LiveOverview::buildWhole(const TFormZelmor& form) {
    ov_ = ofWindow(form, received_);
    whole_ = true;
    bytes_.clear();
    dirty_.clear();
    // With bytes_ left empty, updateBytes declines, and the next change of coding is built whole
    // again.
    if (ov_.isShort || !ov_.noCoding.empty()) return;
    const LabelSet labels = LabelsOf(form);
    for (std::size_t row = 0; row < ov_.rows.size(); ++row) {
        if (ov_.rows[row].kind != RowKind::Byte) continue;
        const int byte = ov_.rows[row].byte;
        // Bytes beyond the last label record share that record.
        const ByteLabelRecord& record = (*labels.bytes)[static_cast<std::size_t>(std::min(byte, kByteRecords - 1))];
        // updateBytes takes a position in bytes_ as the byte's number, so the byte rows have to
        // come in byte order.
        bytes_.push_back({row, DigitsRead(ov_.coding, byte + 1, record)});
    }
    dirty_.assign(bytes_.size(), false);
}

bool LiveOverview::updateBytes(const TFormZelmor& form, const Coding& now) {
    // Equal length keeps each stored digit range pointing at the same places in the old and the
    // new text.
    if (bytes_.empty() || !now.valid() || now.isShort() || now.text().size() != ov_.coding.size() ||
        static_cast<std::size_t>(now.byteCount()) != bytes_.size())
        return false;
    const std::string& next = now.text();
    const LabelSet labels = LabelsOf(form);
    const CodingDescription* received = received_.bytes && ov_.hasReceived ? &*received_.bytes : nullptr;
    Overview byteRows;
    byteRows.coding = next;
    byteRows.hasReceived = ov_.hasReceived;
    byteRows.received = ov_.received;
    // the bytes to read again, and their rows, before any is replaced
    std::vector<std::pair<std::size_t, std::vector<Row>>> rebuilt;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        const ByteRows& b = bytes_[i];
        // The range is half open and cut to the text's end. With digits [2, 4), going from "0411"
        // to "0412" compares "11" with "12" and rebuilds the byte; a byte reading only [0, 2) is
        // skipped.
        const std::size_t first = b.digits.first, last = std::min(b.digits.last, next.size());
        if (first >= last || next.compare(first, last - first, ov_.coding, first, last - first) == 0) continue;
        byteRows.rows.clear();
        const int byte = static_cast<int>(i);
        const ShownByte* kept = form.KeptReading(next, byte);
        appendByte(byteRows, kept ? DescribeShown(*kept) : InterpretByte(now, labels, byte),
                   received && i < received->bytes.size() ? &received->bytes[i] : nullptr);
        // The new rows overwrite the old ones in place. Another number of rows would shift the
        // first row of each later byte, so the whole build has to do it.
        if (byteRows.rows.size() != endRow(i) - b.firstRow) return false;
        // Parents were numbered from the start of the scratch list. With firstRow 12, parent 0
        // becomes 12, while a negative parent means none and stays.
        for (Row& row : byteRows.rows)
            if (row.parent >= 0) row.parent += static_cast<int>(b.firstRow);
        rebuilt.emplace_back(i, std::move(byteRows.rows));
    }
    // Reached only when each changed byte fits its old rows, so ov_ is never left half updated.
    for (auto& [i, rows] : rebuilt) {
        std::move(rows.begin(), rows.end(), ov_.rows.begin() + static_cast<std::ptrdiff_t>(bytes_[i].firstRow));
        dirty_[i] = true;
    }
    // Last, because the comparisons above need the old text.
    ov_.coding = next;
    return true;
}

// The byte's rows run up to the next byte's first row, or to the end of the list for the last
// byte.
std::size_t LiveOverview::endRow(std::size_t byte) const {
    return byte + 1 < bytes_.size() ? bytes_[byte + 1].firstRow : ov_.rows.size();
}

// A whole build covers any single rows, so none are listed with it. Both marks are cleared here,
// so a second take without an update between them reports nothing.
LiveOverview::Changes LiveOverview::takeChanges() {
    Changes c;
    c.whole = whole_;
    if (!whole_)
        for (std::size_t i = 0; i < dirty_.size(); ++i) {
            if (dirty_[i]) c.rows.emplace_back(bytes_[i].firstRow, endRow(i));
        }
    whole_ = false;
    dirty_.assign(dirty_.size(), false);
    return c;
}

std::string changesOfWindow(const TFormZelmor& form) {
    if (form.InitialCoding.empty()) return {};
    const Coding now = form.CodingNow();
    if (!now.valid()) return noCodingText(now.refusal()) + "\n";
    const Coding received = form.Received();
    // A received text that cannot be read gives the same empty answer as none received.
    if (!received.valid()) return {};
    const LabelSet labels = LabelsOf(form);
    return changesText(Interpret(received, labels), Interpret(now, labels));
}

void activate(TFormZelmor& form, const Overview& ov, std::size_t index) {
    if (index >= ov.rows.size() || ov.isShort) return;
    const Row& row = ov.rows[index];
    if (row.byte < 0 || row.byte >= 40) return;
    // Box names count from 0 like row.byte: byte 4 clicks "E_Byte4". The click comes before the
    // visibility test below, as selecting a byte may change which controls are shown.
    form.userClick("E_Byte" + std::to_string(row.byte));
    // then the row's own control, where the window shows it
    const Control* own = nullptr;
    if (row.kind == RowKind::Bit && row.bit >= 0 && row.bit <= 7) {
        own = form.CB[static_cast<std::size_t>(row.bit)];
    } else if ((row.kind == RowKind::Field || row.kind == RowKind::Option) && row.field >= 1 && row.field <= 3) {
        own = row.field == 1 ? form.ComboBox1 : row.field == 2 ? form.ComboBox2 : form.ComboBox3;
    } else if (row.kind == RowKind::Number) {
        own = row.field == 2 ? form.Edit6 : form.Edit1;
    }
    if (own && own->visible() && own->focusable()) form.userFocus(own->name());
}

void setChecked(TFormZelmor& form, const Overview& ov, std::size_t index, bool on) {
    if (index >= ov.rows.size()) return;
    const Row& row = ov.rows[index];
    switch (row.kind) {
        case RowKind::Bit: {
            activate(form, ov, index);
            if (row.bit < 0 || row.bit > 7) return;
            // The click is sent only when the box differs from the wanted state, so asking for a
            // tick that is already there does not undo it.
            if (form.CB[static_cast<std::size_t>(row.bit)]->checked() != on)
                form.userClick("CB" + std::to_string(row.bit));
            return;
        }
        case RowKind::Option: {
            // an option is cleared by choosing another one
            if (!on || row.field < 1 || row.field > 3) return;
            activate(form, ov, index);
            const ComboBox* combo = row.field == 1 ? form.ComboBox1 : row.field == 2 ? form.ComboBox2 : form.ComboBox3;
            // An option beyond the list's end is ignored, and choosing the current one again
            // raises no event.
            if (row.option < combo->count() && combo->itemIndex() != row.option)
                form.userChoose(combo->name(), row.option);
            return;
        }
        case RowKind::ShortBit: {
            const Coding now = form.CodingNow();
            if (!form.ShortCodingMode || !now.valid() || !now.isShort()) return;
            const Coding next = now.withShortBit(row.bit, on);
            // Compared by text, so setting a bit that is already so does not put the coding again.
            if (next.text() != now.text()) form.PutCoding(next);
            return;
        }
        default:
            return;
    }
}

}  // namespace zelmor::overview
