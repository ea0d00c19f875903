#include "form/history.h"
#include "core/texts.h"
#include "core/coding.h"
#include "core/text.h"

#include <algorithm>

namespace zelmor {

void CodingHistory::record(const std::string& before, const std::string& after, bool typed) {
    if (before == after) return;
    redo_.clear();
    if (typed && typingOpen_ && !undo_.empty()) {
        // the run's step already holds what the box held before it
        if (after == undo_.back()) {
            undo_.pop_back();
            typingOpen_ = false;
        }
        return;
    }
    undo_.push_back(before);
    if (undo_.size() > kLimit) undo_.pop_front();
    typingOpen_ = typed;
}

std::optional<std::string> CodingHistory::undo(const std::string& current) {
    typingOpen_ = false;
    // a step that would change nothing (the program set the box meanwhile) is passed over
    while (!undo_.empty() && undo_.back() == current) undo_.pop_back();
    if (undo_.empty()) return std::nullopt;
    std::string back = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(current);
    return back;
}

std::optional<std::string> CodingHistory::redo(const std::string& current) {
    typingOpen_ = false;
    while (!redo_.empty() && redo_.back() == current) redo_.pop_back();
    if (redo_.empty()) return std::nullopt;
    std::string next = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(current);
    if (undo_.size() > kLimit) undo_.pop_front();
    return next;
}

}  // namespace zelmor
