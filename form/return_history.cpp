#include "core/file_io.h"
#include "core/line_source.h"
#include "core/sha256.h"
#include "form/window.h"
#include "core/texts.h"

namespace zelmor {

namespace fs = std::filesystem;

ReturnStore* TFormZelmor::returnStore(bool create) {
    if (!HistoryFileRefused.empty()) throw ReturnStoreError(HistoryFileRefused);
    if (HistoryFile.empty() || !OpenReturnStore) return nullptr;
    // a file deleted or replaced since it was opened is opened again: a
    // record goes to the file the path names now, and a listing shows it
    if (returnStore_ && returnStore_->replaced()) returnStore_.reset();
    if (viewStore_ && viewStore_->replaced()) viewStore_.reset();
    if (returnStore_) return returnStore_.get();
    if (create) {
        viewStore_.reset();
        returnStore_ = OpenReturnStore(HistoryFile, false);
        return returnStore_.get();
    }
    // looking at the history makes no file and writes nothing
    std::error_code ec;
    if (!viewStore_ && !fs::exists(fs::symlink_status(HistoryFile, ec))) return nullptr;
    if (!viewStore_) viewStore_ = OpenReturnStore(HistoryFile, true);
    return viewStore_.get();
}

namespace {

bool sameReturn(const ReturnRecord& a, const ReturnRecord& b) {
    return a.id1 == b.id1 && a.id2 == b.id2 && a.windowTag == b.windowTag && a.labelFile == b.labelFile &&
           a.labelSha256 == b.labelSha256 && a.received == b.received && a.returned == b.returned &&
           a.changes == b.changes;
}

}  // namespace

void TFormZelmor::RecordReturn() {
    if ((HistoryFile.empty() && HistoryFileRefused.empty()) || !OpenReturnStore) return;
    try {
        ReturnRecord r;
        r.timeUtc = UtcTimestamp();
        r.id1 = HostArg2;
        r.id2 = HostArg3;
        r.windowTag = WindowTag;
        if (!LabelFileName.empty()) {
            const fs::path label(LabelFileName);
            r.labelFile = label.filename().string();
            // of the bytes the labels were read from, not of the file as it is now
            r.labelSha256 = LabelFileSha256;
        }
        r.received = InitialCoding;
        r.returned = HostCoding;
        if (ChangesForHistory) r.changes = ChangesForHistory(*this);
        if (lastRecorded_ && sameReturn(*lastRecorded_, r)) return;
        if (ReturnStore* store = returnStore(true)) {
            store->add(r);
            lastRecorded_ = r;
        }
    } catch (const std::exception& e) {
        StatusBar1->setPanelText(0, texts::ReturnNotInHistory(e.what()));
    }
}

void TFormZelmor::userUseCoding(const std::string& coding) {
    // a step of its own: neither typing before it nor typing after it joins it
    History.closeTyping();
    userPaste("Edit2", coding);
    History.closeTyping();
}

}  // namespace zelmor
