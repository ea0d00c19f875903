/*
 * Sorts the controls in place in two passes: the whole list by top edge, then each row cut from it
 * by left edge. The pointers must not be null.
 */
#include "form/reading_order.h"

#include "form/controls.h"

#include <algorithm>

namespace zelmor {

void SortInReadingOrder(std::vector<Control*>& controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    auto rowStart = controls.begin();
    while (rowStart != controls.end()) {
        const int top = (*rowStart)->top();
        // Counting at least one pixel lets controls of height 0 at top 50 share the row 50..51.
        const int bottom = top + std::max(1, (*rowStart)->height());
        auto rowEnd = std::find_if(rowStart + 1, controls.end(), [&](const Control* c) {
            const int middle = c->top() + c->height() / 2;
            return middle < top || middle >= bottom;
        });
        std::stable_sort(rowStart, rowEnd, [](const Control* a, const Control* b) { return a->left() < b->left(); });
        rowStart = rowEnd;
    }
}

}  // namespace zelmor
