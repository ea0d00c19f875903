#include "core/file_io.h"
#include "core/line_source.h"
#include "core/sha256.h"
#include "form/form_model.h"
#include "core/texts.h"

namespace zelmor {

namespace fs = std::filesystem;

ReturnStore* TFormZelmor::returnStore(bool create) {
    if (returnStore_) return returnStore_.get();
    if (HistoryFile.empty() || !OpenReturnStore) return nullptr;
    // looking at the history makes no file
    std::error_code ec;
    if (!create && !fs::exists(HistoryFile, ec)) return nullptr;
    returnStore_ = OpenReturnStore(HistoryFile);
    return returnStore_.get();
}

void TFormZelmor::RecordReturn() {
    if (HistoryFile.empty() || !OpenReturnStore) return;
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
        if (ReturnStore* store = returnStore(true)) store->add(r);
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
