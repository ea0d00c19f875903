#pragma once
// The order in which a reader meets the controls where they stand now: rows
// from the top, each from the left. The tab order follows it, so it stays
// right when the layout moves controls.
#include <vector>

namespace zelmor {

class Control;

// A control whose middle lies within the height of a row's first control
// joins that row; controls that stand level keep their order.
void SortInReadingOrder(std::vector<Control*>& controls);

}  // namespace zelmor
