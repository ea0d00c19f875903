#pragma once
// What the coding box held before each change the user made, for undo and
// redo. Whole texts of the coding box are kept, not differences: a coding is
// at most 80 digits and a short coding keeps its typed form ("04115+"), so
// putting a text back shows exactly what the user saw then.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zelmor {

class CodingHistory {
  public:
    static constexpr std::size_t kLimit = 1000;

    // One user event took the coding from `before` to `after`. A typed change
    // joins the typed step still open, so a run of keystrokes is one step;
    // typing that ends where the run began leaves no step at all.
    void record(const std::string& before, const std::string& after, bool typed);
    // The next change starts a step of its own, also when typed.
    void closeTyping() { typingOpen_ = false; }

    // The coding to put back in place of `current`, which redo then offers;
    // none when there is nothing to undo.
    std::optional<std::string> undo(const std::string& current);
    // The coding undone last, in place of `current`; none when there is none.
    std::optional<std::string> redo(const std::string& current);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }

  private:
    std::deque<std::string> undo_;   // oldest first
    std::vector<std::string> redo_;  // the step undone last at the back
    bool typingOpen_ = false;
};

}  // namespace zelmor
