/*
 * Fills a table of labels from a list, one line at a time up to the first empty line, with the
 * weight of a line choosing its entry. A first line holding a semicolon gives only a remark, which
 * is shown at once and again after the message for a line without a plus sign. Weight digits that
 * are no decimal number throw ConversionError.
 */
#include "core/short_coding_reader.h"

#include <cstdint>

#include "core/coding.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zelmor {

bool ReadShortCodingList(LineSource& file, ShortLabelTable& labels,
                         const std::function<void(const std::string&)>& showStatus, const std::string& noPlusText,
                         bool* textsShortened) {
    bool shortened = false;
    std::string line = file.readLine();
    std::string remark;
    if (const auto semicolon = line.find(';'); semicolon != std::string::npos) {
        remark = BoundedLabelText(std::string_view(line).substr(semicolon + 1), shortened);
        showStatus(remark);
        line = file.readLine();
    }

    // a line without a blank keeps the weight of the line before
    std::int32_t weight = 0;
    while (!line.empty()) {
        // the first character is not part of the number, whatever it is
        if (const ShortListLine split = SplitShortListLine(line); split.hasBlank)
            weight = DecimalToInt(split.weightDigits);
        // Labels stored from earlier lines stay in the table when this stops the reading.
        if (line.find('+') == std::string::npos) {
            showStatus(noPlusText + remark);
            if (textsShortened && shortened) *textsShortened = true;
            return false;
        }
        for (int k = 1; k < kShortLabelCount; ++k) {
            // Weight 4 fills entry 3; a weight matching no entry's bit is skipped silently.
            if (weight == std::int32_t{1} << (k - 1)) {
                labels[k] = BoundedLabelText(line, shortened);
                break;
            }
        }
        line = file.readLine();
    }
    if (textsShortened && shortened) *textsShortened = true;
    return true;
}

}  // namespace zelmor
