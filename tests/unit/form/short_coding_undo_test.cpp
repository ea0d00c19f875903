// A property of short codings: whoever started the editor and however the
// coding is written, every edit (a digit box, a checklist tick, a newly typed
// coding) keeps it a short coding in the user's form and is one undo step;
// undo walks back to the start's text and mode exactly, redo to the end.
// `make test` runs fixed seeds; ZELMOR_PROPERTY_SEED runs another (make fuzz).
#include "form/window.h"
#include "form/keys.h"
#include "form/headless_platform.h"
#include "form/overview_edits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelmor {
namespace {

struct Step {
    std::string text;
    bool shortMode = false;
};

// A short coding of 3, 5, 7 or 9 digits with leading zeros, maybe with a "+"
// in front or behind; never ten characters, which are byte pairs.
std::string randomShortCoding(std::mt19937& rng) {
    static const int widths[] = {3, 5, 7, 9};
    int width = widths[rng() % 4];
    const int plus = static_cast<int>(rng() % 3);
    if (plus != 0 && width == 9) width = 7;
    std::uint64_t limit = 1;
    for (int i = 0; i < width && limit <= 16777215; ++i) limit *= 10;
    const std::uint32_t value = static_cast<std::uint32_t>(rng() % std::min<std::uint64_t>(limit, 16777216));
    std::string digits = std::to_string(value);
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return plus == 1 ? "+" + digits : plus == 2 ? digits + "+" : digits;
}

class ShortCodingUndo : public testing::Test {
  protected:
    // One case: what broke, or empty.
    std::string runCase(std::uint32_t seed) {
        std::mt19937 rng(seed);
        HeadlessPlatform platform{"/dev/null/zelmor-short-undo-test"};
        std::unique_ptr<TFormZelmor> formOwner = makeForm(platform);
        TFormZelmor& form = *formOwner;
        std::ostringstream log;
        const std::string first = randomShortCoding(rng);
        // typed: the empty box it was typed into is the start
        std::vector<Step> steps;
        if (rng() % 2) {
            form.start({first, "PN1", "UNIT"});
            log << "host " << first;
        } else {
            form.start({});
            steps.push_back({"", form.ShortCodingMode});
            form.userType("Edit2", first);
            form.userKey(keys::Tab, false);
            log << "typed " << first;
        }
        platform.takeMessages();
        steps.push_back({form.Edit2->text(), form.ShortCodingMode});
        if (!form.ShortCodingMode) return log.str() + ": not a short coding at the start";

        const int edits = 1 + static_cast<int>(rng() % 12);
        for (int e = 0; e < edits; ++e) {
            const Coding before = form.CodingNow();
            std::string expected;
            switch (rng() % 3) {
                case 0: {  // a digit box: bit 23 - i
                    const int i = static_cast<int>(rng() % 24);
                    const bool on = form.E_Byte[static_cast<std::size_t>(i)]->text() != "1";
                    form.userType("E_Byte" + std::to_string(i), on ? "1" : "0");
                    form.userKey(keys::Tab, false);
                    expected = before.withShortBit(23 - i, on).text();
                    log << ", digit box " << i << (on ? " on" : " off");
                    break;
                }
                case 1: {  // a checklist tick: a set bit cleared
                    const overview::Overview ov = overview::ofWindow(form);
                    if (ov.rows.empty()) continue;
                    const std::size_t row = rng() % ov.rows.size();
                    overview::setChecked(form, ov, row, false);
                    expected = before.withShortBit(ov.rows[row].bit, false).text();
                    log << ", tick off bit " << ov.rows[row].bit;
                    break;
                }
                default: {  // a new coding typed, then the box left
                    expected = randomShortCoding(rng);
                    form.userType("Edit2", expected);
                    form.userKey(keys::Tab, false);
                    log << ", typed " << expected;
                    break;
                }
            }
            if (!platform.takeMessages().empty()) return log.str() + ": a message box";
            if (form.Edit2->text() != expected)
                return log.str() + ": " + form.Edit2->text() + " instead of " + expected;
            if (!form.ShortCodingMode) return log.str() + ": left short coding";
            if (form.Edit2->text() != steps.back().text) steps.push_back({form.Edit2->text(), form.ShortCodingMode});
        }
        for (std::size_t k = steps.size() - 1; k > 0; --k) {
            form.userKey(keys::Z, true);
            const Step& want = steps[k - 1];
            // an empty box is no coding of either kind: its mode says nothing
            const bool modeOk = want.text.empty() || form.ShortCodingMode == want.shortMode;
            if (form.Edit2->text() != want.text || !modeOk)
                return log.str() + ": undo gave " + form.Edit2->text() + " instead of " + want.text;
        }
        if (form.Undo1->enabled()) return log.str() + ": undo goes past the start";
        for (std::size_t k = 1; k < steps.size(); ++k) {
            form.userKey(keys::Y, true);
            if (form.Edit2->text() != steps[k].text || form.ShortCodingMode != steps[k].shortMode)
                return log.str() + ": redo gave " + form.Edit2->text() + " instead of " + steps[k].text;
        }
        return {};
    }

    void runSeeds(std::uint32_t seed, int cases) {
        int broken = 0;
        for (int c = 0; c < cases; ++c) {
            const std::string why = runCase(seed * 1000u + static_cast<std::uint32_t>(c));
            if (why.empty()) continue;
            if (++broken <= 5) ADD_FAILURE() << "seed " << seed << " case " << c << ": " << why;
        }
        EXPECT_EQ(broken, 0) << "of " << cases << " cases with seed " << seed;
    }
};

TEST_F(ShortCodingUndo, HoldsForFixedSeeds) {
    for (std::uint32_t seed : {1u, 2u, 3u}) runSeeds(seed, 150);
}

TEST_F(ShortCodingUndo, HoldsForTheSeedGiven) {
    const char* seed = std::getenv("ZELMOR_PROPERTY_SEED");
    if (!seed) GTEST_SKIP() << "ZELMOR_PROPERTY_SEED not set";
    runSeeds(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)), 500);
}

}  // namespace
}  // namespace zelmor
